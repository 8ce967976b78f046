// Two copies of the game run on one preferences file, both saving as fast as they can, while another process reads
// the file all the time: the first copy's progress must be whole at every look, and the second's nowhere. So too when
// the lock beside the file is odd, or when one copy is given a link to the file.
#include "engine/prefs/Preferences.h"
#include "game/model/Game.h"
#include "game/services/PlayerDataService.h"
#include "reliability/ReliabilityTest.h"
#include "support/PlayersAccount.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace hexward {
namespace {

namespace fs = std::filesystem;

int& Progress() {
    return PlayerDataService::GetStatisticOfTower(TowerType::GUN).totalDamage;
}

// What the menu told the player as the copy started.
enum class Told { Nothing, AlreadyRunning, NotSaving };

// What a copy tells at its end.
struct CopyReport {
    int progress = 0;
    int errors = 0;
    int warnings = 0;
    Told told = Told::Nothing;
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

void FirstCopySaves(int round) {
    ++Progress();
    PlayerDataService::Save();
    Game::SetMuteState(round % 2 == 0);
}

void SecondCopySaves(int round) {
    Progress() = -round;
    PlayerDataService::Save();
    Preferences::Get().SetInt("second", round);
}

class TwoCopiesTest : public ReliabilityTest {
protected:
    struct Copy {
        pid_t id = 0;
        int orders = -1;
        int reports = -1;
    };

    struct Outcome {
        CopyReport first, second;
        int looks = 0, spoilt = 0, lost = 0, overwritten = 0;
    };

    // A copy of the game in a process of its own, on the preferences of that name in the test's folder. It plays
    // until a level is loaded, says so, waits for the word, and then saves.
    Copy StartCopy(void (*save)(int), int saves, const std::string& preferences = "preferences.json") {
        int orders[2], reports[2];
        if (pipe(orders) != 0 || pipe(reports) != 0) throw std::runtime_error("no pipe");
        const pid_t id = fork();
        if (id < 0) throw std::runtime_error("no process");
        if (id == 0) {
            close(orders[1]);
            close(reports[0]);
            LikeAPlayersAccount();
            options.preferencesFile = folder.Path(preferences);
            Run("wait 1");
            CopyReport report{.told = WhatThePlayerWasTold()};
            if (report.told != Told::Nothing) Run("tap OK");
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

    // Both copies save at once, while the file of that name is looked at all the time. Lost progress would show as a
    // look that has less than the one before.
    Outcome SaveAtOnce(const Copy& first, const Copy& second, const std::string& preferences = "preferences.json") {
        for (const Copy& copy : {first, second}) {
            EXPECT_EQ(write(copy.orders, "!", 1), 1) << "the copy has gone";
        }
        Outcome outcome;
        int last = 0;
        for (bool running = true; running;) {
            if (++outcome.looks % 1000 == 0) StillAlive();
            const std::string text = folder.Read(preferences);
            const std::optional<int> progress = ProgressIn(text);
            outcome.spoilt += !progress;
            outcome.lost += progress && *progress < last;
            outcome.overwritten += text.find("second") != std::string::npos;
            last = std::max(last, progress.value_or(0));
            running = IsRunning(first.id) || IsRunning(second.id);
        }
        outcome.first = Finish(first);
        outcome.second = Finish(second);
        return outcome;
    }

private:
    Told WhatThePlayerWasTold() {
        const GameState state = State();
        if (std::ranges::count(state.dialogs, "ALERT") != 1) return Told::Nothing;
        if (std::ranges::count(state.texts, "Already running") == 1) return Told::AlreadyRunning;
        return std::ranges::count(state.texts, "Not saving") == 1 ? Told::NotSaving : Told::Nothing;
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
    const Copy first = StartCopy(FirstCopySaves, saves);
    const Outcome outcome = SaveAtOnce(first, StartCopy(SecondCopySaves, saves));

    EXPECT_EQ(outcome.spoilt, 0);
    EXPECT_EQ(outcome.lost, 0);
    EXPECT_EQ(outcome.overwritten, 0);
    EXPECT_EQ(ProgressIn(folder.Read("preferences.json")), outcome.first.progress);
    EXPECT_EQ(outcome.first.progress, 10'000'000 + saves);
    EXPECT_EQ(outcome.first.told, Told::Nothing);
    EXPECT_EQ(outcome.second.told, Told::AlreadyRunning);
    EXPECT_EQ(outcome.second.warnings, 1);
    EXPECT_EQ(outcome.first.errors + outcome.second.errors, 0);
    Report(fmt::format("{} looks at the file while two copies saved {} times each: {} spoilt, {} lost, {} overwritten",
                       outcome.looks, saves, outcome.spoilt, outcome.lost, outcome.overwritten));
}

// A lock that may only be read still shows the first copy to the second. One that cannot be opened at all leaves both
// unable to tell, and then neither writes.
TEST_P(TwoCopiesTest, WhateverTheLockIsTheSecondCopyNeverWritesOverTheFirst) {
    const std::string lock = folder.Path("preferences.json.lock");
    const std::string elsewhere = folder.Path("elsewhere");
    const auto file = [&](mode_t mode) {
        folder.Write("preferences.json.lock", "");
        chmod(lock.c_str(), mode);
    };
    const struct {
        const char* kind;
        std::function<void()> make;
        bool firstCanTell;
    } locks[] = {
        {"a file that may only be read", [&] { file(0444); }, true},
        {"a folder", [&] { fs::create_directory(lock); }, true},
        {"a file that may not be opened", [&] { file(0); }, false},
        // Of a run as root, seen by a player's account.
        {"another user's file",
         [&] {
             file(0600);
             // Only root may give it away; an account of its own that may not open it is the same to the game.
             if (lchown(lock.c_str(), 65534, 65534) != 0) chmod(lock.c_str(), 0);
         },
         false},
        {"a link to a file",
         [&] {
             folder.Write("elsewhere", "");
             fs::create_symlink(elsewhere, lock);
         },
         false},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere, lock); }, false},
        {"none, in a folder that may not be written", [&] { chmod(folder.Path().c_str(), 0555); }, false},
    };
    constexpr int kSaves = 40;
    for (const auto& [kind, make, firstCanTell] : locks) {
        SCOPED_TRACE(kind);
        chmod(folder.Path().c_str(), 0700);
        fs::remove_all(lock);
        fs::remove(elsewhere);
        UsePreferences(VeteranPreferences());
        const std::string before = folder.Read("preferences.json");
        make();
        const bool linkedToSomething = fs::exists(elsewhere);

        const Copy first = StartCopy(FirstCopySaves, kSaves);
        const Outcome outcome = SaveAtOnce(first, StartCopy(SecondCopySaves, kSaves));
        EXPECT_EQ(outcome.spoilt + outcome.lost + outcome.overwritten, 0);
        EXPECT_EQ(outcome.first.errors + outcome.second.errors, 0);
        EXPECT_EQ(outcome.second.told, firstCanTell ? Told::AlreadyRunning : Told::NotSaving);
        EXPECT_EQ(outcome.second.warnings, 1);
        if (firstCanTell) {
            EXPECT_EQ(outcome.first.told, Told::Nothing);
            EXPECT_EQ(ProgressIn(folder.Read("preferences.json")), outcome.first.progress);
        } else {
            EXPECT_EQ(outcome.first.told, Told::NotSaving);
            EXPECT_EQ(outcome.first.warnings, 1);
            EXPECT_EQ(folder.Read("preferences.json"), before);
        }
        // A lock that is a link is never followed, so nothing is made where it leads.
        EXPECT_EQ(fs::exists(elsewhere), linkedToSomething);
    }
    chmod(folder.Path().c_str(), 0700);
}

// Each name of the file finds the other copy, the progress reaches the file itself, and every link stays as it was.
TEST_P(TwoCopiesTest, ACopyGivenALinkToTheFileSharesItsLock) {
    const struct {
        const char* kind;
        std::vector<std::pair<std::string, std::string>> links;
        std::string file, firstName, secondName;
    } shapes[] = {
        {"a link",
         {{"link.json", folder.Path("saves/preferences.json")}},
         "saves/preferences.json",
         "link.json",
         "saves/preferences.json"},
        {"a link to a link",
         {{"link.json", folder.Path("middle.json")}, {"middle.json", folder.Path("saves/preferences.json")}},
         "saves/preferences.json",
         "saves/preferences.json",
         "link.json"},
        {"a relative link",
         {{"link.json", "saves/preferences.json"}},
         "saves/preferences.json",
         "link.json",
         "saves/preferences.json"},
        {"a relative link to one in another folder",
         {{"here/link.json", "../there/link.json"}, {"there/link.json", "saves/preferences.json"}},
         "there/saves/preferences.json",
         "here/link.json",
         "there/saves/preferences.json"},
        {"a link to a file that is not there yet",
         {{"link.json", "saves/new.json"}},
         "saves/new.json",
         "link.json",
         "saves/new.json"},
    };
    constexpr int kSaves = 40;
    for (const auto& [kind, links, file, firstName, secondName] : shapes) {
        SCOPED_TRACE(kind);
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename() != "assets") fs::remove_all(entry);
        }
        fs::create_directories(fs::path(folder.Path(file)).parent_path());
        if (file.ends_with("preferences.json")) folder.Write(file, VeteranPreferences());
        for (const auto& [link, target] : links) {
            fs::create_directories(fs::path(folder.Path(link)).parent_path());
            fs::create_symlink(target, folder.Path(link));
        }

        const Copy first = StartCopy(FirstCopySaves, kSaves, firstName);
        const Outcome outcome = SaveAtOnce(first, StartCopy(SecondCopySaves, kSaves, secondName), file);
        EXPECT_EQ(outcome.overwritten, 0);
        EXPECT_EQ(outcome.first.told, Told::Nothing);
        EXPECT_EQ(outcome.second.told, Told::AlreadyRunning);
        EXPECT_EQ(ProgressIn(folder.Read(file)), outcome.first.progress);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path(file))));
        EXPECT_TRUE(fs::exists(folder.Path(file + ".lock")));
        for (const auto& [link, target] : links) {
            std::error_code notALink;
            EXPECT_EQ(fs::read_symlink(folder.Path(link), notALink), target) << link;
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path(link + ".lock")))) << link;
        }
    }
}

}  // namespace
}  // namespace hexward
