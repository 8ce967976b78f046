// Levels that are left at any moment, by any way, must leave nothing behind.
#include "engine/ecs/World.h"
#include "engine/scene/Scenes.h"
#include "game/model/Game.h"
#include "game/model/ScriptableLevel.h"
#include "reliability/ReliabilityTest.h"
#include "reliability/WayOut.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace hexward {
namespace {

constexpr int kLoadsInARound = 10;
// A leak shows in every round, whereas caches and tables grow in some rounds only, and only so far. So a quarter of
// the rounds must add next to nothing.
constexpr std::ptrdiff_t kQuietGrowthBytes = 8 * 1024;
constexpr std::ptrdiff_t kTotalGrowthBytes = 1024 * 1024;

std::ptrdiff_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
#endif
}

std::size_t SceneObjectCount() {
    std::size_t count = 0;
    Scenes::Get().Root().ForEachInTree([&](const SceneObject&) { ++count; });
    return count;
}

class LevelLoadsTest : public ReliabilityTest {
protected:
    // From the level's very first frame, through the opening of its portals, to the thick of the battle.
    void Visit(const std::string& level) {
        StillAlive();
        const auto stage = random.Index(4);
        if (stage < 2) {
            Game::levelDTO = ScriptableLevel::Load(level);
            Scenes::Get().Load("Level");
            Play().Step();
            return Play().Wait(random.Range(0, stage == 0 ? 0.1f : 2.5f));
        }
        Play().Level(level);
        BuildAtRandom(6);
        Run("try start\n spawn HEXAGRAM 5");
        Monkey(random.Range(0, 20));
    }

    // The last level's description and cost maps stay in memory, so every round ends alike.
    void PlayRound(const std::vector<std::string>& shipped) {
        for (int load = 0; load < kLoadsInARound; ++load) {
            Visit(OneIn(2) ? kSkirmish : random.Pick(shipped));
            if (OneIn(2)) ReturnToMainMenu(Play());
        }
        Play().Level(kLastStand);
        Scenes::Get().Load("Menu");
        Play().Wait(2);
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, LevelLoadsTest, Seeds(1, 4), testing::PrintToStringParamName());

TEST_P(LevelLoadsTest, EntitiesSubscriptionsAndMemoryStayFlat) {
    UsePreferences(VeteranPreferences());
    const std::vector<std::string> shipped = ShippedLevels();
    // The first visits fill the caches.
    for (const std::string& level : shipped) Play().Level(level);
    for (int round = 0; round < 3; ++round) PlayRound(shipped);
    const std::size_t subscriptions = Connection::ActiveCount();
    const std::size_t objects = SceneObjectCount();

    const int loads = Scaled(90, 200);
    std::vector<std::ptrdiff_t> growth(loads / kLoadsInARound);
    const std::ptrdiff_t bytes = AllocatedBytes();
    for (std::ptrdiff_t& grown : growth) {
        const std::ptrdiff_t before = AllocatedBytes();
        PlayRound(shipped);
        grown = AllocatedBytes() - before;
        ASSERT_EQ(World::Get().Count(), 0u);
        ASSERT_EQ(Connection::ActiveCount(), subscriptions);
        ASSERT_EQ(SceneObjectCount(), objects);
    }

    std::ranges::sort(growth);
    EXPECT_LE(growth[growth.size() / 4], kQuietGrowthBytes) << testing::PrintToString(growth);
    EXPECT_LE(AllocatedBytes() - bytes, kTotalGrowthBytes);
    Report(fmt::format("{} bytes before {} loads and {} after", bytes, loads, AllocatedBytes()));
}

}  // namespace
}  // namespace hexward
