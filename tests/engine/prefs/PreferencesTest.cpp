/*
 * Checks that settings outlive restarts, damaged files, unusable paths, kills and rival processes.
 * A Preferences object reads its file when it is made, tries to save on a change and tells through
 * Trouble() why it cannot, while a lock lets one holder save at a time. Tests that need another
 * process fork one; that child loops until it is killed or leaves by _exit, so it never runs on
 * into the rest of the test program.
 */
#include "engine/prefs/FileLock.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/ReplaceFile.h"
#include "support/LogCheck.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace hexward {
namespace {

struct PreferencesTest : testing::Test {
    LogCheck log;
    TempFolder folder;
    // Must be declared after the folder, since its value is built from the folder's path.
    const std::string file = folder.Path("prefs.json");
};

TEST_F(PreferencesTest, EveryChangeIsThereInTheNextRun) {
    const std::string text = "{\"quoted\": \"żółw\"}\n";
    {
        Preferences preferences(file);
        preferences.SetInt("score", 1);
        preferences.SetInt("score", INT_MIN);
        preferences.SetString("player", text);
    }
    // The first object has to be gone by now, because it holds the lock while it lives.
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("score"), INT_MIN);
    EXPECT_EQ(preferences.GetString("player"), text);
    // The entry exists but holds a string, so the caller's fallback is returned.
    EXPECT_EQ(preferences.GetInt("player", 7), 7);
    EXPECT_EQ(preferences.GetString("absent", "none"), "none");
    // The player's own business.
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(PreferencesTest, EachUnreadableFileIsKeptAndItsSoundEntriesAreRescued) {
    // Broken or empty text and a top level that is no object rescue nothing. In the last two cases
    // only one entry is bad: 2147483648 is one more than an int holds, and an object is no
    // setting, so the score beside it survives.
    const struct {
        std::string text, keptAs;
        int rescued;
    } cases[] = {
        {R"({"score": 5, "pla)", "prefs.json.unreadable", 0},
        {"", "prefs.json.unreadable-2", 0},
        {"[5]", "prefs.json.unreadable-3", 0},
        {R"({"score": 5, "huge": 2147483648})", "prefs.json.unreadable-4", 5},
        {R"({"score": 5, "nested": {}})", "prefs.json.unreadable-5", 5},
    };
    for (const auto& [text, keptAs, rescued] : cases) {
        SCOPED_TRACE(text);
        folder.Write("prefs.json", text);
        log.ExpectError(keptAs);
        EXPECT_EQ(Preferences(file).GetInt("score"), rescued);
        // The second opening must find the rescued score in the file itself and log nothing more:
        // the count at the end allows one error per case.
        EXPECT_EQ(Preferences(file).GetInt("score"), rescued);
    }
    // Read only after all cases have run, so a kept file that a later one overwrote would show
    // here.
    for (const auto& kept : cases) EXPECT_EQ(folder.Read(kept.keptAs), kept.text);
    EXPECT_EQ(log.Errors().size(), std::size(cases));
}

// Whatever the name leads to is left as it is, a link stays a link, and nothing is made beside either.
TEST_F(PreferencesTest, ANameThatLeadsToNoFileIsLeftAloneAndSaysWhy) {
    namespace fs = std::filesystem;
    using enum SaveTrouble::Kind;
    // The links are made inside the test folder, and named is the path that the trouble must
    // blame. That is where a link leads rather than the link itself, and for plain/deeper it is
    // the file plain, not the folder below it. No links at all means that prefs.json is itself a
    // folder.
    const struct {
        std::vector<std::pair<std::string, std::string>> links;
        SaveTrouble::Kind kind;
        std::string named;
    } cases[] = {
        {{}, NotAFile, "prefs.json"},
        {{{"prefs.json", "prefs.json"}}, LinksLeadNowhere, "prefs.json"},
        {{{"prefs.json", "other.json"}, {"other.json", "prefs.json"}}, LinksLeadNowhere, "prefs.json"},
        {{{"prefs.json", "folder"}}, NotAFile, "folder"},
        {{{"prefs.json", "missing/prefs.json"}}, NoFolder, "missing"},
        // Making the folder would not do while the file is there.
        {{{"prefs.json", "plain/prefs.json"}}, FileInPlaceOfFolder, "plain"},
        {{{"prefs.json", "plain/deeper/prefs.json"}}, FileInPlaceOfFolder, "plain"},
    };
    fs::create_directory(folder.Path("folder"));
    folder.Write("plain", "keep me");
    for (const auto& [links, kind, named] : cases) {
        SCOPED_TRACE(named);
        if (links.empty()) folder.Write("prefs.json/letter", "keep me");
        for (const auto& [link, target] : links) fs::create_symlink(target, folder.Path(link));
        log.AllowErrors("progress will not be saved");
        Preferences preferences(file);
        preferences.SetInt("score", 1);
        ASSERT_TRUE(preferences.Trouble());
        EXPECT_EQ(preferences.Trouble()->kind, kind);
        EXPECT_EQ(preferences.Trouble()->path, folder.Path(named));
        for (const auto& [link, target] : links) {
            // With an error code, a link that was replaced by a file gives an empty path and a
            // failed comparison instead of an exception.
            std::error_code notALink;
            EXPECT_EQ(fs::read_symlink(folder.Path(link), notALink), target);
        }
        std::vector<std::string> names;
        // The walk does not follow links to folders, so it lists what really lies here, and a
        // stray lock or half-written file would turn up.
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            names.push_back(entry.path().lexically_relative(folder.Path()).string());
        }
        std::ranges::sort(names);
        std::vector<std::string> expected{"folder", "plain"};
        for (const auto& [link, target] : links) expected.push_back(link);
        if (links.empty()) expected = {"folder", "plain", "prefs.json", "prefs.json/letter"};
        std::ranges::sort(expected);
        EXPECT_EQ(names, expected);
        // Removes a link without touching its target, and also the real folder of the first case,
        // so that the next case can use the name.
        fs::remove_all(folder.Path("prefs.json"));
        fs::remove(folder.Path("other.json"));
    }
}

// A file stands in the folder's place at the start, then the folder is missing, comes, is taken away in play and
// comes back: each save that cannot be made says why, and the first that can be made goes through.
TEST_F(PreferencesTest, AFailedSaveSaysWhyAndIsMadeGoodByTheNext) {
    const std::string away = folder.Path("away");
    const std::string homeless = away + "/prefs.json";
    folder.Write("away", "in the way");
    {
        Preferences preferences(homeless);
        ASSERT_TRUE(preferences.Trouble());
        EXPECT_EQ(preferences.Trouble()->kind, SaveTrouble::Kind::FileInPlaceOfFolder);
        EXPECT_EQ(preferences.Trouble()->path, away);

        std::filesystem::remove(away);
        preferences.SetInt("score", 3);
        ASSERT_TRUE(preferences.Trouble());
        EXPECT_EQ(preferences.Trouble()->kind, SaveTrouble::Kind::NoFolder);
        EXPECT_EQ(preferences.Trouble()->path, away);
        // The value counts for this run although it could not be saved.
        EXPECT_EQ(preferences.GetInt("score"), 3);

        std::filesystem::create_directory(away);
        // The value is the same as before, but it has not reached the file yet, so setting it
        // again must still save.
        preferences.SetInt("score", 3);
        EXPECT_FALSE(preferences.Trouble());
        EXPECT_THAT(folder.Read("away/prefs.json"), testing::HasSubstr(R"("score": 3)"));

        // This takes the lock file away together with the settings.
        std::filesystem::remove_all(away);
        log.ExpectError("cannot be saved");
        preferences.SetInt("score", 4);
        ASSERT_TRUE(preferences.Trouble());
        EXPECT_EQ(preferences.Trouble()->kind, SaveTrouble::Kind::NoFolder);

        std::filesystem::create_directory(away);
        preferences.SetInt("score", 4);
        EXPECT_FALSE(preferences.Trouble());
        // A copy started now finds the lock taken again.
        FileLock other;
        EXPECT_EQ(other.Take(homeless + ".lock"), std::errc::operation_would_block);
    }
    EXPECT_EQ(Preferences(homeless).GetInt("score"), 4);
}

TEST_F(PreferencesTest, AKillWhileSavingLeavesAWholeFile) {
    constexpr int kKills = 40;
    const std::string padding(2'000, '.');
    // The long padding gives a torn save something to lose.
    Preferences(file).SetString("padding", padding);

    for (int round = 0; round < kKills; ++round) {
        // Kept so that the parent can tell when the child has made its first save of this round.
        const std::string before = folder.Read("prefs.json");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Preferences preferences(file);
            while (true) preferences.SetInt("saves", preferences.GetInt("saves") + 1);
        }
        // However busy the machine, the kill must find it among its saves.
        for (int waits = 0; waits < 10'000 && folder.Read("prefs.json") == before; ++waits) usleep(500);
        // Moves the kill from 0 to 1950 microseconds after that save was seen, to strike at
        // different moments of a later one.
        usleep(round * 50);
        kill(saver, SIGKILL);
        // Once this returns the child is dead and its lock released, so the next object can open
        // the file as its holder.
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(Preferences(file).GetString("padding") == padding) << "round " << round;
    }
    // Each round waits for a new save, and the child counts on from the number in the file, so 40
    // rounds give at least 40.
    EXPECT_GE(Preferences(file).GetInt("saves"), kKills);
}

TEST_F(PreferencesTest, ASecondCopyReadsTheFileButSavesNothingWhileTheFirstRuns) {
    Preferences(file).SetInt("score", 1);
    // Tells the parent when the first copy has saved and holds the lock; without it the second
    // could open the file too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        Preferences preferences(file);
        preferences.SetInt("score", 2);
        if (write(ready[1], "!", 1) != 1) _exit(1);
        for (;;) pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    {
        Preferences second(file);
        EXPECT_TRUE(second.IsInUseElsewhere());
        EXPECT_EQ(second.GetInt("score"), 2);
        second.SetInt("score", 3);
        second.SetInt("mine", 1);
        // The second copy sees its own changes in memory, though none of them reaches the file.
        EXPECT_EQ(second.GetInt("score"), 3);
    }
    EXPECT_FALSE(Preferences().IsInUseElsewhere());
    // Two changes went unsaved, yet the player is warned once.
    EXPECT_EQ(std::ranges::count_if(
                  log.Warnings(),
                  [](const std::string& warning) { return warning.starts_with("Another copy of the game is using"); }),
              1);

    // A copy that was killed keeps nobody out.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    {
        Preferences next(file);
        EXPECT_FALSE(next.IsInUseElsewhere());
        // Still the first copy's value: neither the 3 nor the entry "mine" was written.
        EXPECT_EQ(next.GetInt("score"), 2);
        EXPECT_FALSE(next.Contains("mine"));
        next.SetInt("score", 4);
    }
    EXPECT_EQ(Preferences(file).GetInt("score"), 4);
    close(ready[0]);
    close(ready[1]);
}

// Each of two writers replaces the file with texts of its own length, as fast as it can, and a reader looks all the
// while: it must find one of those texts whole at every look.
TEST_F(PreferencesTest, TwoWritersAtOnceLeaveOneWholeTextAtEveryLook) {
    constexpr int kSaves = 400;
    const auto text = [](int writer, int save) {
        // Doubled braces print as one. The padding is 3000 characters for writer 1 and 6000 for
        // writer 2, so a mixture of their texts cannot pass for either.
        return fmt::format(R"({{"writer": {}, "save": {}, "padding": "{}"}})", writer, save,
                           std::string(writer * 3000, '.'));
    };
    // Reads the two numbers at the start, builds the whole text they stand for and compares, so a
    // cut or mixed file fails even when its beginning is sound.
    const auto isWritten = [&](const std::string& seen) {
        int writer = 0, save = 0;
        return std::sscanf(seen.c_str(), R"({"writer": %d, "save": %d)", &writer, &save) == 2 &&
               seen == text(writer, save);
    };
    // Puts a whole text in place before the writers start, so that the first look has something to
    // find. A result that converts to true is a failure.
    ASSERT_FALSE(ReplaceFile(file, text(0, 0)));

    std::vector<pid_t> writers;
    for (const int writer : {1, 2}) {
        const pid_t id = fork();
        ASSERT_GE(id, 0);
        if (id == 0) {
            int failures = 0;
            for (int save = 1; save <= kSaves; ++save)
                failures += static_cast<bool>(ReplaceFile(file, text(writer, save)));
            // An exit status keeps only eight bits, so 256 failures would read as 0 without the
            // cap.
            _exit(std::min(failures, 100));
        }
        writers.push_back(id);
    }

    int looks = 0, spoilt = 0;
    for (std::size_t ended = 0; ended < writers.size();) {
        ++looks;
        spoilt += !isWritten(folder.Read("prefs.json"));
        for (pid_t& writer : writers) {
            int status = 0;
            // waitpid gives 0 while the child still runs. An ended writer is set to 0 and skipped,
            // since waitpid would take 0 to mean any child of the process group.
            if (writer <= 0 || waitpid(writer, &status, WNOHANG) != writer) continue;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed to save";
            writer = 0;
            ++ended;
        }
    }
    EXPECT_EQ(spoilt, 0) << "in " << looks << " looks";
    EXPECT_TRUE(isWritten(folder.Read("prefs.json")));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename(), "prefs.json") << "left behind";
    }
}

}  // namespace
}  // namespace hexward
