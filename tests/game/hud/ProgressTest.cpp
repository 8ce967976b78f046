/*
 * Tests how score turns into experience and how dealt damage unlocks tower levels, including what
 * survives a restart. Score and damage are fed in directly, and the wave event of a free time
 * triggers the conversion and the saving.
 */
#include "engine/core/Numbers.h"
#include "game/hud/HudTest.h"
#include "game/hud/TowerStatisticController.h"
#include "game/services/PlayerDataService.h"

namespace hexward {
namespace {

using testing::ElementsAre;

class ProgressTest : public HudTest {
protected:
    static void FreeTimeAt(int score) {
        // The score is set first, because the event's handlers read it while it is published.
        Game::score = score;
        GameEvents::wave.Publish({.actualWave = 1, .allWaves = 3, .durationSeconds = 10, .isFreeTime = true});
    }
};

TEST_F(ProgressTest, ScoreBecomesExperienceAndItsRemainderCarriesOver) {
    Load();
    // At 30 points each, 95 gives 3 and leaves 5. The next 5 make 10, still too few, and 20 more
    // complete the fourth. Dropping remainders would leave it at 3.
    const std::pair<int, float> steps[] = {{95, 3}, {100, 3}, {120, 4}};
    for (const auto& [score, experience] : steps) {
        FreeTimeAt(score);
        EXPECT_EQ(PlayerDataService::GetActualXP(), experience) << score;
    }
}

TEST_F(ProgressTest, EachLevelThatAHitUnlocksIsAnnouncedOnce) {
    Load();
    Lifetime owner;
    std::vector<int> levels;
    GameEvents::towerUnlockLevel.Subscribe(owner, [&](TowerUnlockLevel unlock) { levels.push_back(unlock.level); });

    DealDamage(TowerType::LASER, 499);
    DealDamage(TowerType::SNIPER, 9000);
    EXPECT_FALSE(TowerStatisticController::CanBeUpgradedToLevel(TowerType::LASER, 2));
    // The total reaches exactly 2000, so this one hit passes both thresholds and announces both
    // levels in rising order.
    DealDamage(TowerType::LASER, 1501);
    EXPECT_THAT(levels, ElementsAre(2, 3));

    DealDamage(TowerType::LASER, kMaxInt);
    DealDamage(TowerType::LASER, kMaxInt);
    EXPECT_THAT(levels, ElementsAre(2, 3));
    // The total stops at the largest int instead of wrapping round to a negative number.
    EXPECT_EQ(TowerStatisticController::GetTotalDamage(TowerType::LASER), kMaxInt);
    // A laser has thresholds for levels 2 and 3 only, and -1 stands for none. A type without any,
    // like FLAME, counts as unlocked.
    EXPECT_EQ(TowerStatisticController::GetDamageToUnlockUpgrade(TowerType::LASER, 4), -1);
    EXPECT_TRUE(TowerStatisticController::CanBeUpgradedToLevel(TowerType::FLAME, 2));
}

TEST_F(ProgressTest, AFreeTimeSavesItsOwnExperienceAndTheDamageSoFar) {
    options.preferencesFile = folder.Path("preferences.json");
    Load();
    DealDamage(TowerType::LASER, 450);
    // This earns 700 experience. Level 1 takes 500 of it, which leaves the 200 checked below. The
    // 20 damage dealt afterwards is lost, since quitting does not save it.
    FreeTimeAt(30 * 700);
    DealDamage(TowerType::LASER, 20);
    Quit();

    Load();
    EXPECT_EQ(State().playerLevel, 1);
    EXPECT_EQ(PlayerDataService::GetActualXP(), 200);
    EXPECT_EQ(TowerStatisticController::GetTotalDamage(TowerType::LASER), 450);
}

}  // namespace
}  // namespace hexward
