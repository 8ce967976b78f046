// Each way in which a copy of the game cannot save, met by a copy in a process of its own on a player's account: the
// player must be told once, in plain words that name the file and say what to do, and the files must stay as they were.
#include "engine/prefs/Preferences.h"
#include "platform/Paths.h"
#include "reliability/ReliabilityTest.h"
#include "support/PlayersAccount.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace hexward {
namespace {

namespace fs = std::filesystem;

// One enemy that walks to the end: a win with a life lost, and the score saved.
constexpr std::string_view kShortLevel = R"({"uuid": "short", "levelName": "Short", "life": 3, "startMoney": 0,
    "map": {"origin": [0, 0], "rows": ["S..E"]},
    "waves": {"context": [{"freeSeconds": 0, "enemyCounts": [
        {"enemy": "TRIANGLE", "count": 1, "durationSeconds": 1, "delaySeconds": 0}]}]}})";

// What the player met, at three moments of the run.
struct Met {
    int alertsAtStart = 0, alertsAfterTheWin = 0, alertsAtTheEnd = 0;
    // Of the one alert there was: its title, the file it named, and its advice.
    bool titled = false, named = false, advised = false;
    bool won = false;
};

// Every name under the folder, with what it holds or where it leads.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> seen;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().lexically_relative(root).string();
        std::error_code ignored;
        if (entry->is_symlink(ignored)) {
            seen[name] = "link to " + fs::read_symlink(entry->path(), ignored).string();
        } else if (entry->is_directory(ignored)) {
            seen[name] = "folder";
        } else {
            std::ifstream file(entry->path());
            seen[name] = std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    return seen;
}

class UnsavedProgressTest : public ReliabilityTest {
protected:
    struct Case {
        const char* kind;
        // As root, before the copy starts.
        std::function<void()> make;
        // Where the copy keeps its progress, in the test's folder; empty for where the game keeps it by itself.
        std::string file = "home/preferences.json";
        // In the copy, as it starts, and once its level is loaded.
        std::function<void()> atStart = {}, inPlay = {};
        // What the alert must say, none when the copy saves.
        std::string named = {}, advice = {};
        // Whether the case itself takes the folder away.
        bool gone = false;
    };

    std::string Home(const std::string& name = {}) { return folder.Path(name.empty() ? "home" : "home/" + name); }

    // The copy plays a short level to its win, then changes a setting: three saves that cannot be made.
    Met PlayAWin(const Case& played) {
        int reports[2];
        if (pipe(reports) != 0) throw std::runtime_error("no pipe");
        const pid_t id = fork();
        if (id < 0) throw std::runtime_error("no process");
        if (id == 0) try {
                close(reports[0]);
                LikeAPlayersAccount();
                if (played.atStart) played.atStart();
                // The log says it too.
                log.AllowErrors("progress will not be saved");
                log.AllowErrors("The preferences cannot be saved");
                options.preferencesFile = played.file.empty() ? DefaultPreferencesFile() : folder.Path(played.file);
                Met met;
                const auto alerts = [&] {
                    const GameState state = State();
                    const int count = static_cast<int>(std::ranges::count(state.dialogs, "ALERT"));
                    const auto says = [&](const std::string& words) {
                        return std::ranges::any_of(state.texts, [&](const std::string& text) {
                            return text.find(words) != std::string::npos;
                        });
                    };
                    if (count == 1) {
                        met.titled = says("Not saving");
                        met.named = says(played.named);
                        met.advised = says(played.advice);
                        Run("tap OK");
                    }
                    return count;
                };
                Run("wait 1");
                met.alertsAtStart = alerts();
                LoadLevel(kShortLevel);
                if (played.inPlay) played.inPlay();
                Run("start\n until win\n wait 1");
                met.won = State().outcome == Outcome::Win;
                met.alertsAfterTheWin = alerts();
                Run("tap Exit\n wait 2\n tap Settings\n tap Fps\n wait 1");
                met.alertsAtTheEnd = alerts();
                _exit(write(reports[1], &met, sizeof met) == sizeof met ? 0 : 1);
            } catch (const std::exception& failure) {
                std::fprintf(stderr, "The copy failed: %s\n", failure.what());
                _exit(1);
            }
        close(reports[1]);
        Met met;
        EXPECT_EQ(read(reports[0], &met, sizeof met), static_cast<ssize_t>(sizeof met)) << "the copy has gone";
        close(reports[0]);
        int status = 0;
        waitpid(id, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return met;
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, UnsavedProgressTest, Seeds(1, 1), testing::PrintToStringParamName());

TEST_P(UnsavedProgressTest, EachWayOfNotSavingIsToldOnceAndLeavesTheFilesAsTheyWere) {
    const auto veteran = [&](const std::string& name = "preferences.json") {
        fs::create_directories(fs::path(Home(name)).parent_path());
        folder.Write("home/" + name, VeteranPreferences());
    };
    // As an earlier run of the game leaves them.
    const auto withLock = [&] {
        veteran();
        folder.Write("home/preferences.json.lock", "");
    };
    // Only root may give a file away; the copy's account is not that user.
    const auto giveAway = [](const std::string& path, mode_t mode) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    };
    const Case cases[] = {
        {.kind = "nothing wrong", .make = [&] { veteran(); }},
        {.kind = "a folder in place of the file",
         .make = [&] { folder.Write("home/preferences.json/letter", "keep me"); },
         .named = Home("preferences.json"),
         .advice = "Move it away"},
        {.kind = "a link that loops",
         .make = [&] { fs::create_symlink("preferences.json", Home("preferences.json")); },
         .named = Home("preferences.json"),
         .advice = "Mend or remove the link"},
        {.kind = "a link to a folder",
         .make =
             [&] {
                 fs::create_directories(Home("saves"));
                 fs::create_symlink(Home("saves"), Home("preferences.json"));
             },
         .named = Home("saves"),
         .advice = "Move it away"},
        {.kind = "a folder that may not be written, with the lock in it",
         .make =
             [&] {
                 withLock();
                 chmod(Home().c_str(), 0555);
             },
         .named = Home(),
         .advice = "Make the folder yours again"},
        {.kind = "a folder that is not there",
         .make = [] {},
         .file = "home/missing/preferences.json",
         .named = Home("missing"),
         .advice = "Make it"},
        {.kind = "a file where the folder should be",
         .make = [&] { folder.Write("home/missing", "keep me"); },
         .file = "home/missing/preferences.json",
         .named = Home("missing") + ", but that is a file",
         .advice = "Move that file away and make a folder of that name"},
        {.kind = "a data folder made by a run as root",
         .make =
             [&] {
                 veteran("share/Hexward/preferences.json");
                 giveAway(Home("share"), 0700);
             },
         .file = "",
         .atStart = [&] { setenv("XDG_DATA_HOME", Home("share").c_str(), 1); },
         .named = Home("share"),
         .advice = "Make the folder yours again"},
        {.kind = "a lock left by a run as root",
         .make =
             [&] {
                 withLock();
                 giveAway(Home("preferences.json.lock"), 0600);
             },
         .named = Home("preferences.json.lock"),
         .advice = "Once no other window of Hexward is open, remove that file"},
        {.kind = "a system that offers no locks",
         .make = withLock,
         .atStart = NoFileLocks,
         .named = Home("preferences.json.lock"),
         .advice = "a file on another disk"},
        {.kind = "a folder taken away in play",
         .make = [&] { veteran(); },
         .inPlay = [&] { fs::remove_all(Home()); },
         .named = Home(),
         .advice = "Make it",
         .gone = true},
        {.kind = "a disk that fills in play",
         .make = withLock,
         .inPlay =
             [] {
                 std::signal(SIGXFSZ, SIG_IGN);
                 const rlimit full{.rlim_cur = 64, .rlim_max = 64};
                 setrlimit(RLIMIT_FSIZE, &full);
             },
         .named = Home("preferences.json"),
         .advice = "Make room on that disk"},
    };
    for (const Case& played : cases) {
        SCOPED_TRACE(played.kind);
        if (fs::exists(Home())) chmod(Home().c_str(), 0700);
        fs::remove_all(Home());
        fs::create_directories(Home());
        played.make();
        const auto before = Snapshot(Home());

        const Met met = PlayAWin(played);
        EXPECT_TRUE(met.won);
        if (played.named.empty()) {
            EXPECT_EQ(met.alertsAtStart + met.alertsAfterTheWin + met.alertsAtTheEnd, 0);
            EXPECT_THAT(folder.Read("home/preferences.json"), testing::HasSubstr(R"("short": )"));
            continue;
        }
        EXPECT_EQ(met.alertsAtStart, played.inPlay ? 0 : 1);
        EXPECT_EQ(met.alertsAfterTheWin, played.inPlay ? 1 : 0);
        EXPECT_EQ(met.alertsAtTheEnd, 0);
        EXPECT_TRUE(met.titled);
        EXPECT_TRUE(met.named) << played.named;
        EXPECT_TRUE(met.advised) << played.advice;
        EXPECT_EQ(Snapshot(Home()), played.gone ? decltype(before)() : before);
    }
    if (fs::exists(Home())) chmod(Home().c_str(), 0700);
}

}  // namespace
}  // namespace hexward
