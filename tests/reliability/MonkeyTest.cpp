// A monkey plays in stints. Wherever one ends, the player must be able to get back to the main menu.
#include "engine/app/Application.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "reliability/ReliabilityTest.h"
#include "reliability/WayOut.h"

#include <fmt/ranges.h>

#include <map>

namespace hexward {
namespace {

constexpr double kMinute = 60;
// How long the monkey may go on for the sake of something that it has not yet done.
constexpr double kLongestOvertime = 180 * kMinute;

class MonkeyTest : public ReliabilityTest {
protected:
    void CountDeeds() {
        for (const char* deed : {"built", "upgraded", "sold", "won", "lost"}) tally[deed] = 0;
        for (const DialogsTypes kind : kEnumValues<DialogsTypes>) tally["left " + NameOf(kind)] = 0;

        Lifetime& run = Application::Get().RunLifetime();
        GameEvents::createTower.Subscribe(run, [this](const TowerUpgrade&) { ++tally["built"]; });
        GameEvents::deleteTower.Subscribe(run, [this](const DeleteTowerDTO&) { ++tally["sold"]; });
        GameEvents::levelUp.Subscribe(
            run, [this](const TowerUpgrade& upgrade) { tally["upgraded"] += upgrade.state == LevelUpState::COMPLEAT; });
        EveryFrame(run, [this, last = OutcomeOnScreen()]() mutable {
            const auto now = OutcomeOnScreen();
            if (std::exchange(last, now) != now && now) ++tally[now == Outcome::Win ? "won" : "lost"];
        });
    }

    bool HasDoneEverything() const {
        return std::ranges::none_of(tally, [](const auto& entry) { return entry.second == 0; });
    }

    void GoSomewhere(const std::vector<std::string>& shipped) {
        switch (random.Index(8)) {
            case 0:
            case 1: return;
            case 2: return EnterFirstLevel(Play());
            case 3:
            case 4: return Play().Level(random.Pick(shipped));
            case 5: return Play().Level(kLastStand);
            default: Play().Level(kSkirmish);
        }
        // A head start brings every weapon into play, but is not the monkey's own work.
        const int built = tally["built"];
        if (OneIn(2)) BuildAtRandom(8);
        tally["built"] = built;
        // No control opens the workshop.
        if (OneIn(3)) OpenWorkshop();
    }

    static void OpenWorkshop() {
        hexward::Run(Scenes::Get().SceneLifetime(), Game::dialogService->OpenChooseTanks(Game::canvasDialog->Object()));
    }

    // Left to chance, a stint would hardly ever end in a dialog that any tap closes.
    void PlayStint() {
        const bool endsInDialog = OneIn(2);
        Monkey(random.Range(0, 5 * kMinute), [&] {
            const auto& open = Game::dialogService->OpenDialogs();
            return std::ranges::any_of(open, [&](DialogsTypes kind) {
                return tally["left " + NameOf(kind)] == 0 || (endsInDialog && OneIn(10));
            });
        });
        if (OneIn(6)) Play().Capture();

        for (const DialogsTypes kind : Game::dialogService->OpenDialogs()) ++tally["left " + NameOf(kind)];
        ReturnToMainMenu(Play());
    }

    std::map<std::string, int> tally;
};

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, Seeds(4, 20), testing::PrintToStringParamName());

TEST_P(MonkeyTest, BreaksNothingAndCanLeaveEveryScreen) {
    if (GetParam() % 3 == 0 || GetParam() % 8 == 4) UsePreferences(VeteranPreferences());
    const std::vector<std::string> shipped = ShippedLevels();
    CountDeeds();

    const Clock& clock = Clock::Get();
    const double end = Scaled(10, 60) * kMinute;
    while (!HasFailure() && (clock.Time() < end || (!HasDoneEverything() && clock.Time() < end + kLongestOvertime))) {
        GoSomewhere(shipped);
        PlayStint();
    }

    const std::string report = fmt::format("{:.0f} minutes: {}", clock.Time() / kMinute, tally);
    EXPECT_TRUE(HasDoneEverything()) << report;
    Report(report);
}

}  // namespace
}  // namespace hexward
