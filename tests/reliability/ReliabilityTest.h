// The fixture of the tests that wear the game down. Each has a short version, and a full one for tools/soak.
#pragma once

#include "engine/graphics/DrawList.h"
#include "support/GameTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hexward {

// `full` when HEXWARD_SOAK is set in the environment, and otherwise `brief`.
int Scaled(int brief, int full);
// A figure for the summary of a full run.
void Report(std::string_view result);
// That many seeds, from the value of HEXWARD_SOAK or else from 1.
testing::internal::ParamGenerator<int> Seeds(int brief, int full);

// The parameter is the seed. It also chooses touch or mouse, 20 or 144 frames a second, and the screen's shape.
class ReliabilityTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // A rich and short level that sends every kind of enemy, and one that a single enemy decides.
    static constexpr const char* kSkirmish = "Levels/Skirmish";
    static constexpr const char* kLastStand = "Levels/LastStand";

    ReliabilityTest();
    ~ReliabilityTest() override;

    // Ends the process unless this is called again within that much processor time, a few minutes by default.
    static void StillAlive(int seconds = 0);

    // Preferences in which every tower and upgrade is unlocked and every setting is on.
    static std::string VeteranPreferences();
    // Before the game starts.
    void UsePreferences(std::string_view text);
    // The running game's, from both the difficulties and the planets.
    std::vector<std::string> ShippedLevels();

    // Random gestures, with the rules checked after each. Stops early once `done` holds.
    void Monkey(double seconds, const std::function<bool()>& done = {});
    // Builds that many towers of any types on any cells, as far as the game allows it without waiting.
    void BuildAtRandom(int count);
    // Draws as the real program does, less the pixels.
    void Draw();

    bool OneIn(std::size_t count) { return random.Index(count) == 0; }

    RandomStream random;

private:
    DrawList picture;
};

}  // namespace hexward
