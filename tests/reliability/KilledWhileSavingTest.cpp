// The game is killed in the middle of saving, over and over, and each time it must start with all that it had saved.
#include "engine/prefs/Preferences.h"
#include "engine/prefs/ReplaceFile.h"
#include "game/services/PlayerDataService.h"
#include "reliability/ReliabilityTest.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace hexward {
namespace {

int& Progress() {
    return PlayerDataService::GetStatisticOfTower(TowerType::GUN).totalDamage;
}

class KilledWhileSavingTest : public ReliabilityTest {
protected:
    // What saves cut short have left beside the preferences.
    int Temporaries() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            count += IsTemporaryOf(options.preferencesFile, entry.path().filename().string());
        }
        return count;
    }

    // Reports the progress after each save.
    [[noreturn]] static void SaveForEver(int reports) {
        for (;;) {
            ++Progress();
            PlayerDataService::Save();
            if (write(reports, &Progress(), sizeof(int)) != sizeof(int)) _exit(1);
        }
    }

    // Gives the last progress that a copy of the running game had saved before it was killed.
    int KillASaver() {
        int reports[2];
        if (pipe(reports) != 0) throw std::runtime_error("no pipe");
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("no process");
        if (saver == 0) {
            close(reports[0]);
            SaveForEver(reports[1]);
        }
        close(reports[1]);

        int saved = 0;
        const auto hear = [&] { return read(reports[0], &saved, sizeof saved) == sizeof saved; };
        EXPECT_TRUE(hear());
        usleep(static_cast<useconds_t>(random.Index(3000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (hear()) continue;
        close(reports[0]);
        return saved;
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, KilledWhileSavingTest, Seeds(1, 1), testing::PrintToStringParamName());

TEST_P(KilledWhileSavingTest, TheNextStartFindsEverythingThatWasSaved) {
    UsePreferences(VeteranPreferences());
    const int level = State().playerLevel;
    const int kills = Scaled(20, 200);
    int halfWritten = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        const int saved = KillASaver();
        halfWritten += Temporaries();

        Quit();
        ASSERT_EQ(State().playerLevel, level);
        ASSERT_EQ(Temporaries(), 0) << "the next start clears them away";
        // One more, when the kill came between the save and its report.
        ASSERT_THAT(Progress(), testing::AnyOf(saved, saved + 1));
        ASSERT_EQ(Preferences::Get().GetInt("skirmish"), 4200);
    }
    Report(fmt::format("{} of {} kills left a save unfinished", halfWritten, kills));
}

}  // namespace
}  // namespace hexward
