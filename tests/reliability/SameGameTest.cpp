// Drawing, and whatever ran in the process before, must have no say in the game.
#include "reliability/ReliabilityTest.h"

#include <fmt/core.h>

namespace hexward {
namespace {

class SameGameTest : public ReliabilityTest {
protected:
    // The states along the way, then the next random number and what was saved.
    std::vector<std::string> Record(bool withScreenshots) {
        Quit();
        UsePreferences(GetParam() % 3 == 0 ? "{}" : VeteranPreferences());
        random = RandomStream(GetParam());
        std::vector<std::string> levels = ShippedLevels();
        levels = {kSkirmish, random.Pick(levels)};

        std::vector<std::string> record;
        for (const std::string& level : levels) {
            Play().Level(level);
            BuildAtRandom(12);
            Run("try start");
            for (int step = 0; step < Scaled(4, 20); ++step) {
                StillAlive();
                record.push_back(Run("monkey 6\n state"));
                if (withScreenshots) Play().Shot(folder.Path("shot.png"));
            }
        }
        record.push_back(std::to_string(Random::Get().Next()));
        record.push_back(folder.Read("preferences.json"));
        return record;
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, SameGameTest, Seeds(1, 8), testing::PrintToStringParamName());

TEST_P(SameGameTest, WithOrWithoutScreenshots) {
    const std::vector<std::string> unseen = Record(false);
    const std::vector<std::string> seen = Record(true);
    for (std::size_t step = 0; step < unseen.size(); ++step) ASSERT_EQ(seen.at(step), unseen[step]) << "step " << step;
}

}  // namespace
}  // namespace hexward
