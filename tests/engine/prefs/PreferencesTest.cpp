#include "engine/prefs/Preferences.h"
#include "support/LogCheck.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

namespace hexward {
namespace {

struct PreferencesTest : testing::Test {
    LogCheck log;
    TempFolder folder;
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
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("score"), INT_MIN);
    EXPECT_EQ(preferences.GetString("player"), text);
    EXPECT_EQ(preferences.GetInt("player", 7), 7);
    EXPECT_EQ(preferences.GetString("absent", "none"), "none");
}

TEST_F(PreferencesTest, EachUnreadableFileIsKeptAndItsSoundEntriesAreRescued) {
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
        EXPECT_EQ(Preferences(file).GetInt("score"), rescued);
    }
    for (const auto& kept : cases) EXPECT_EQ(folder.Read(kept.keptAs), kept.text);
    EXPECT_EQ(log.Errors().size(), std::size(cases));
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    folder.Write("prefs.json/letter", "keep me");
    log.ExpectError("is not a file");
    Preferences(file).SetInt("score", 1);
    EXPECT_EQ(folder.Read("prefs.json/letter"), "keep me");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndMadeGoodByTheNext) {
    const std::string homeless = folder.Path("missing/prefs.json");
    {
        Preferences preferences(homeless);
        log.ExpectError("cannot be saved");
        preferences.SetInt("score", 3);
        EXPECT_EQ(preferences.GetInt("score"), 3);

        std::filesystem::create_directory(folder.Path("missing"));
        preferences.SetInt("score", 3);
    }
    EXPECT_EQ(Preferences(homeless).GetInt("score"), 3);
}

TEST_F(PreferencesTest, AKillWhileSavingLeavesAWholeFile) {
    constexpr int kKills = 40;
    const std::string padding(2'000, '.');
    Preferences(file).SetString("padding", padding);

    for (int round = 0; round < kKills; ++round) {
        const std::string before = folder.Read("prefs.json");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Preferences preferences(file);
            while (true) preferences.SetInt("saves", preferences.GetInt("saves") + 1);
        }
        // However busy the machine, the kill must find it among its saves.
        for (int waits = 0; waits < 10'000 && folder.Read("prefs.json") == before; ++waits) usleep(500);
        usleep(round * 50);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(Preferences(file).GetString("padding") == padding) << "round " << round;
    }
    EXPECT_GE(Preferences(file).GetInt("saves"), kKills);
}

}  // namespace
}  // namespace hexward
