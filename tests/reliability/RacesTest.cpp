// Things that a player can make happen in the same frame, or within a few of each other, tried at every distance.
#include "engine/core/Clock.h"
#include "game/dialogs/MessageService.h"
#include "game/model/Game.h"
#include "game/services/TowerService.h"
#include "reliability/ReliabilityTest.h"
#include "reliability/Rules.h"
#include "reliability/WayOut.h"

#include <fmt/core.h>

namespace hexward {
namespace {

// One enemy walks for about three seconds. Its arrival wins the level if that leaves a life, and else loses it.
std::string ShortWalk(int lives) {
    return fmt::format(R"({{"uuid": "walk", "levelName": "Walk", "life": {}, "startMoney": 5000, "map": {{"rows": [
        "..S..", ".....", ".....", ".....", "..E.."]}}, "waves": {{"context": [
        {{"enemyCounts": [{{"enemy": "TRIANGLE", "count": 1, "durationSeconds": 1}}]}}]}}}})",
                       lives);
}

class RacesTest : public ReliabilityTest {
protected:
    // Frame by frame, so that no broken rule goes unseen.
    void Watch(double seconds) {
        Play().RunUntil([] { return CheckRules(), false; }, seconds);
    }

    // Calls `attempt` with every whole number of frames up to that long, in seconds.
    void Sweep(double longest, const std::function<void(double)>& attempt) {
        for (int frames = 0; frames <= longest * options.fps && !HasFailure(); ++frames) {
            SCOPED_TRACE(fmt::format("after {} frames", frames));
            StillAlive();
            attempt(static_cast<double>(frames) / options.fps);
        }
    }

    // Whether or not it has come to rest.
    void Snatch(std::string_view name) {
        if (const auto control = FindControl(name)) Play().hand.Tap(control->screenRect.Centre());
    }

    double SecondsToTheEnd(int lives) {
        LoadLevel(ShortWalk(lives));
        Play().Start();
        const double start = Clock::Get().Time();
        Play().Until(lives == 1 ? Outcome::Lose : Outcome::Win);
        return Clock::Get().Time() - start;
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, RacesTest, Seeds(1, 4), testing::PrintToStringParamName());

TEST_P(RacesTest, APauseAndItsButtonsAgainstTheEndOfTheLevel) {
    for (const int lives : {1, 2}) {
        const double end = SecondsToTheEnd(lives);
        Sweep(1.2, [&](double delay) {
            LoadLevel(ShortWalk(lives));
            Play().Start();
            Watch(end - 1 + delay);
            Play().hand.PressEscape();
            if (OneIn(3)) MessageService::UnlockedNewTower(TowerType::LASER);
            Watch(random.Range(0.3f, 1));
            const std::string button = random.Pick(std::array{"Resume", "Tutorial", "Restart", "Exit"});
            Snatch(button);
            Watch(3);
            // A level that has run to its end must say so.
            EXPECT_TRUE(!Game::isGameScene || Game::life == lives || OutcomeOnScreen()) << button;
            ReturnToMainMenu(Play());
        });
    }
}

TEST_P(RacesTest, ASaleAndANewTowerAgainstTheEndOfAnUpgrade) {
    UsePreferences(VeteranPreferences());
    constexpr Cell kCell{1, 2};
    Sweep(0.8, [&](double delay) {
        LoadLevel(ShortWalk(1000));
        const TowerType type = random.Pick(kEnumValues<TowerType>);
        Play().Build(type, kCell);
        Play().Spawn(EnemyType::CELESTICAL_STAR, 3);
        Play().Upgrade(kCell);
        const double end = Clock::Get().Time() + TowerService::GetLevelDurationMs(type, 1) / 1000.0;
        Play().Tap("Sell");
        Watch(end - Clock::Get().Time() - 0.6 + delay);
        Play().Tap("Confirm Sale");
        ASSERT_FALSE(TowerAt(kCell));

        // It may well take the sold tower's place among the entities, but must inherit nothing.
        Play().Build(TowerType::GUN, kCell);
        Watch(1);
        EXPECT_EQ(TowerAt(kCell).value().level, 1);
        Play().Upgrade(kCell);
    });
}

}  // namespace
}  // namespace hexward
