// Two copies of the game run on one preferences file, both saving as fast as they can, while another process reads
// the file all the time: the first copy's progress must be whole at every look, and the second's nowhere.
#include "engine/prefs/Preferences.h"
#include "game/model/Game.h"
#include "game/services/PlayerDataService.h"
#include "reliability/ReliabilityTest.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace hexward {
namespace {

int& Progress() {
    return PlayerDataService::GetStatisticOfTower(TowerType::GUN).totalDamage;
}

// What a copy tells at its end.
struct CopyReport {
    int progress = 0;
    int errors = 0;
    int warnings = 0;
    bool toldThePlayer = false;
};

// The progress in a look at the file, or nothing when the look found it spoilt.
std::optional<int> ProgressIn(const std::string& text) {
    const auto preferences = nlohmann::json::parse(text, nullptr, false);
    if (!preferences.is_object() || !preferences.contains("PlayerData")) return std::nullopt;
    const auto player = nlohmann::json::parse(preferences["PlayerData"].get<std::string>(), nullptr, false);
    if (!player.is_object()) return std::nullopt;
    for (const auto& statistic : player["towerStatistics"]) {
        if (statistic["type"] == IndexOf(TowerType::GUN)) return statistic["totalDamage"].get<int>();
    }
    return std::nullopt;
}

bool IsRunning(pid_t id) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(id), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

class TwoCopiesTest : public ReliabilityTest {
protected:
    struct Copy {
        pid_t id = 0;
        int orders = -1;
        int reports = -1;
    };

    // A copy of the game in a process of its own. It plays until a level is loaded, says so, waits for the word, and
    // then saves.
    Copy StartCopy(const std::function<void(int)>& save, int saves) {
        int orders[2], reports[2];
        if (pipe(orders) != 0 || pipe(reports) != 0) throw std::runtime_error("no pipe");
        const pid_t id = fork();
        if (id < 0) throw std::runtime_error("no process");
        if (id == 0) {
            close(orders[1]);
            close(reports[0]);
            Run("wait 1");
            CopyReport report{.toldThePlayer = std::ranges::count(State().dialogs, "ALERT") == 1};
            if (report.toldThePlayer) Run("tap OK");
            Play().Level(kSkirmish);
            char word = 0;
            if (write(reports[1], &word, 1) != 1 || read(orders[0], &word, 1) != 1) _exit(1);
            for (int round = 1; round <= saves; ++round) save(round);
            report.progress = Progress();
            report.errors = State().errors;
            report.warnings = static_cast<int>(log.Warnings().size());
            _exit(write(reports[1], &report, sizeof report) == sizeof report ? 0 : 1);
        }
        close(orders[0]);
        close(reports[1]);
        char word = 0;
        EXPECT_EQ(read(reports[0], &word, 1), 1) << "the copy never loaded its level";
        return {id, orders[1], reports[0]};
    }

    static CopyReport Finish(const Copy& copy) {
        CopyReport report;
        EXPECT_EQ(read(copy.reports, &report, sizeof report), static_cast<ssize_t>(sizeof report));
        int status = 0;
        waitpid(copy.id, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        close(copy.orders);
        close(copy.reports);
        return report;
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, TwoCopiesTest, Seeds(1, 1), testing::PrintToStringParamName());

TEST_P(TwoCopiesTest, TheFirstKeepsItsProgressAndTheSecondSavesNothing) {
    UsePreferences(VeteranPreferences());
    const int saves = Scaled(300, 5000);
    const Copy first = StartCopy(
        [](int round) {
            ++Progress();
            PlayerDataService::Save();
            Game::SetMuteState(round % 2 == 0);
        },
        saves);
    const Copy second = StartCopy(
        [](int round) {
            Progress() = -round;
            PlayerDataService::Save();
            Preferences::Get().SetInt("second", round);
        },
        saves);
    for (const Copy& copy : {first, second}) {
        EXPECT_EQ(write(copy.orders, "!", 1), 1) << "the copy has gone";
    }

    // Lost progress would show as a look that has less than the one before.
    int looks = 0, spoilt = 0, lost = 0, overwritten = 0, last = 0;
    for (bool running = true; running;) {
        if (++looks % 1000 == 0) StillAlive();
        const std::string text = folder.Read("preferences.json");
        const std::optional<int> progress = ProgressIn(text);
        spoilt += !progress;
        lost += progress && *progress < last;
        overwritten += text.find("second") != std::string::npos;
        last = std::max(last, progress.value_or(0));
        running = IsRunning(first.id) || IsRunning(second.id);
    }
    const CopyReport firstReport = Finish(first);
    const CopyReport secondReport = Finish(second);

    EXPECT_EQ(spoilt, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(overwritten, 0);
    EXPECT_EQ(ProgressIn(folder.Read("preferences.json")), firstReport.progress);
    EXPECT_EQ(firstReport.progress, 10'000'000 + saves);
    EXPECT_FALSE(firstReport.toldThePlayer);
    EXPECT_TRUE(secondReport.toldThePlayer);
    EXPECT_EQ(secondReport.warnings, 1);
    EXPECT_EQ(firstReport.errors + secondReport.errors, 0);
    Report(fmt::format("{} looks at the file while two copies saved {} times each: {} spoilt, {} lost, {} overwritten",
                       looks, saves, spoilt, lost, overwritten));
}

}  // namespace
}  // namespace hexward
