// A damaged file gives a clear error or a game that can be played, and never a crash or a hang. After either of
// those the file in question is still in the test's temporary folder.
#include "engine/app/Application.h"
#include "engine/data/Resources.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/ScriptableLevel.h"
#include "game/services/EnemyService.h"
#include "game/services/PlayerDataService.h"
#include "game/services/TowerService.h"
#include "platform/Paths.h"
#include "playtest/GameState.h"
#include "reliability/DamageByKind.h"
#include "reliability/ReliabilityTest.h"
#include "reliability/Rules.h"
#include "reliability/Vandal.h"
#include "reliability/WayOut.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace hexward {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class DamagedFilesTest : public ReliabilityTest {
protected:
    DamagedFilesTest() { log.ExpectError(""); }

    // `damage` makes a text, and `use` tells whether the game accepted it.
    void TryMany(const std::function<std::string()>& damage, const std::function<bool(const std::string&)>& use) {
        const int cases = Scaled(30, 250);
        int accepted = 0;
        for (int number = 0; number < cases && !HasFailure(); ++number) {
            StillAlive();
            const std::string text = damage();
            SCOPED_TRACE(fmt::format("case {}: {:.6000}", number, text));
            try {
                accepted += use(text);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
        EXPECT_GT(accepted, 0);
        EXPECT_LT(accepted, cases);
        Report(fmt::format("{} of {} accepted", accepted, cases));
    }

    // Those logged since the last call.
    std::vector<std::string> NewErrors() {
        return {log.Errors().begin() + std::exchange(errorsSeen, std::ssize(log.Errors())), log.Errors().end()};
    }

    // A level either loads, or gives one error that names the file and leaves the player in the menu.
    bool LoadsAndPlays(const std::string& level) {
        AddAsset("Levels/Damaged.json", level);
        try {
            Play().Level("Levels/Damaged");
        } catch (const PlaytestError&) {
            EXPECT_THAT(NewErrors(), ElementsAre(ContainsRegex("Damaged[A-Za-z]*\\.json:")));
            EXPECT_EQ(State().scene, "Menu");
            return false;
        }
        PlayAWhile();
        return true;
    }

    void PlayAWhile() {
        BuildAtRandom(4);
        Run("try start\n wait 6");
        Monkey(12);
        if (OneIn(20)) Play().Capture();
        ReturnToMainMenu(Play());
        // Only an upgrade finds out that a catalogue's sprite for it is missing.
        EXPECT_THAT(NewErrors(), Each(ContainsRegex("Sprite not found|Not found sprite for tower")));
    }

    void TryCatalogues(const std::string& shipped, const std::string& member) {
        UsePreferences(VeteranPreferences());
        const std::string sound = Read(shipped);
        const std::string level = Read(kSkirmish).insert(1, fmt::format(R"("{}": "DamagedCatalogue", )", member));
        TryMany([&] { return vandal.DamageJson(sound); },
                [&](const std::string& catalogue) {
                    AddAsset("DamagedCatalogue.json", catalogue);
                    return LoadsAndPlays(level);
                });
    }

    std::string Read(std::string_view path) {
        Play();
        return Resources::Get().ReadFile(path, ".json");
    }

    Vandal vandal{random};

private:
    std::ptrdiff_t errorsSeen = 0;
};

INSTANTIATE_TEST_SUITE_P(Seed, DamagedFilesTest, Seeds(1, 4), testing::PrintToStringParamName());

TEST_P(DamagedFilesTest, Levels) {
    UsePreferences(VeteranPreferences());
    const std::vector<std::string> shipped = ShippedLevels();
    TryMany([&] { return vandal.DamageJson(Read(OneIn(2) ? kSkirmish : random.Pick(shipped))); },
            [&](const std::string& level) { return LoadsAndPlays(level); });
}

TEST_P(DamagedFilesTest, Maps) {
    UsePreferences(VeteranPreferences());
    TryMany([&] { return vandal.RedrawMap(Read(kSkirmish)); },
            [&](const std::string& level) { return LoadsAndPlays(level); });
}

TEST_P(DamagedFilesTest, EnemyCatalogues) {
    TryCatalogues("Settings/EnemySettings", "enemiesConfig");
}

TEST_P(DamagedFilesTest, TowerCatalogues) {
    TryCatalogues("Settings/TowerSettings", "towersConfig");
}

TEST_P(DamagedFilesTest, UnlockThresholds) {
    const std::string sound = Read("Levels/GameUnlockTresholds");
    TryMany([&] { return vandal.DamageJson(sound); },
            [&](const std::string& thresholds) {
                Quit();
                AddAsset("Levels/GameUnlockTresholds.json", thresholds);
                Play();
                const auto errors = NewErrors();
                if (!errors.empty()) {
                    EXPECT_THAT(errors, ElementsAre(ContainsRegex("GameUnlockTresholds\\.json:")));
                    // A level played without them would lock and unlock the wrong towers, and save that.
                    EXPECT_THROW(Play().Level(kSkirmish), PlaytestError);
                    EXPECT_THAT(NewErrors(), ElementsAre(ContainsRegex("GameUnlockTresholds\\.json:")));
                    EXPECT_EQ(State().scene, "Menu");
                    return false;
                }
                Play().Level(kSkirmish);
                PlayAWhile();
                return true;
            });
}

// Whatever the file held, the player can play on, and what is saved then is read without complaint.
TEST_P(DamagedFilesTest, Preferences) {
    const std::string sound = OneIn(2) ? VeteranPreferences() : R"({"MUTE": 0, "FPS": 1, "first-steps": 12,
        "PlayerData": "{\"level\":1,\"xpToNextLevel\":50,\"towerStatistics\":[{\"type\":0,\"totalDamage\":9}]}"})";
    TryMany([&] { return OneIn(3) ? vandal.DamageJson(sound) : vandal.DamageJsonInside(sound, "PlayerData"); },
            [&](const std::string& preferences) {
                Quit();
                UsePreferences(preferences);
                Play();
                const auto errors = NewErrors();
                EXPECT_THAT(errors, Each(ContainsRegex("kept as")));
                Draw();
                EnterFirstLevel(Play());
                Play().Level(kSkirmish);
                Run("start\n until wave 2");
                PlayAWhile();

                Quit();
                Play();
                EXPECT_THAT(NewErrors(), IsEmpty());
                return errors.empty();
            });
}

TEST_P(DamagedFilesTest, AlertMarkup) {
    Play().Level(kSkirmish);
    TryMany([&] { return vandal.Markup(); },
            [&](const std::string& markup) {
                folder.Write("markup.txt", markup);
                const AlertConfig config{.description = markup, .showBackground = true, .dialogWidth = 1100};
                hexward::Run(Scenes::Get().SceneLifetime(),
                             Game::dialogService->OpenAlert(Game::canvasDialog->Object(), config, true));
                Play().Wait(1);
                Draw();
                if (OneIn(20)) Play().Capture();

                const bool opened = IsOpen(DialogsTypes::ALERT);
                EXPECT_EQ(NewErrors().size(), opened ? 0 : 1);
                if (opened) Play().Tap("Confirm");
                Play().Wait(1);
                CheckRules();
                EXPECT_THAT(State().dialogs, IsEmpty());
                EXPECT_TRUE(FindControl("Start")) << "something still covers the level";
                return opened;
            });
}

// The files that the game starts with, or that every level needs. Each one, empty or cut short, gives an error that
// names it, and the player can still get back to the menu from wherever they are.
class ShippedFileTest : public GameTest {
protected:
    // What a new player would try: the lists of the menu, the first level, its waves, the tower sheet and the pause.
    void TryEverything() {
        for (const char* visit : {"tap Start Game\n try tap Easy", "tap Start Game\n try tap Medium",
                                  "tap Start Game\n try tap Hard", "tap Planets", "tap Settings"}) {
            Run(std::string("try ") + visit + "\n wait 2");
            ReturnToMainMenu(Play());
        }
        try {
            EnterFirstLevel(Play());
        } catch (const std::exception& refused) {
            Play().Wait(0.5);
            EXPECT_EQ(State().scene, "Menu") << refused.what();
            return;
        }
        const std::size_t errors = log.Errors().size();
        Run("start\n wait 12\n try tap More Towers\n wait 1");
        if (log.Errors().size() > errors) {
            // A sheet that could not be made is gone, and the pause comes again.
            EXPECT_FALSE(IsOpen(DialogsTypes::TANK_STUDIO));
            Run("key escape\n wait 1");
            EXPECT_TRUE(IsOpen(DialogsTypes::STOP_GAME));
        }
        ReturnToMainMenu(Play());
    }
};

TEST_F(ShippedFileTest, ADamagedOneNamesItselfAndNeverShutsThePlayerIn) {
    std::vector<std::pair<std::string, std::string>> cases;
    for (const char* file : {"Levels/GameUnlockTresholds",
                             "Settings/EnemySettings",
                             "Settings/TowerSettings",
                             "Entities/Enemies/TRIANGLE",
                             "Entities/Towers/GUN",
                             "Entities/Bullets/BULLET",
                             "Entities/TILE",
                             "SoundManager",
                             "Scenes/Menu",
                             "Scenes/Level",
                             "Level/Hud/TowerBar",
                             "UI/TankStudio/TANK_STUDIO",
                             "UI/LevelStudio/LEVEL_STUDIO",
                             "UI/WorkShop/WORKSHOP",
                             "UI/Stop",
                             "UI/WinGame",
                             "UI/GAME_OVER",
                             "UI/Levels[Basic-mode]",
                             "UI/Alert",
                             "UI/PanelSettings",
                             "Levels/BasicMode/Easy",
                             "Levels/BasicMode/Medium",
                             "Levels/BasicMode/Hard",
                             "Levels/Planets"}) {
        for (const char* contents : {"", "{"}) cases.emplace_back(std::string(file) + ".json", contents);
    }
    // It reads well, but the pause could never be made from it.
    cases.emplace_back("UI/Stop.json", R"({"name": "Stop", "StopGameController": {"mute": 5}})");
    // Only its start step finds that its cards cannot be made.
    cases.emplace_back("UI/TankStudio/Card.json", R"({"name": "Card", "TankButton": {}})");
    // A pause that would open without what answers it, or without a way back to the game or to the menu.
    const auto pause = nlohmann::json::parse(std::ifstream(AssetsFolder() + "/UI/Stop.json"));
    for (const char* field : {"/StopGameController", "/children/1/children/2/Button/onClick",
                              "/children/1/children/5/Button", "/children/1/children/5"}) {
        nlohmann::json damaged = pause;
        const nlohmann::json::json_pointer place(field);
        nlohmann::json& parent = damaged[place.parent_pointer()];
        if (parent.is_array()) {
            parent.erase(std::stoul(place.back()));
        } else {
            parent.erase(place.back());
        }
        cases.emplace_back("UI/Stop.json", damaged.dump());
    }
    // A pause whose mute icon is named by an empty text would hide the whole pause with it, and one whose backdrop
    // comes last would dim its buttons and take their taps.
    nlohmann::json unnamed = pause;
    unnamed["StopGameController"]["mute"] = "";
    cases.emplace_back("UI/Stop.json", unnamed.dump());
    nlohmann::json reversed = pause;
    std::ranges::reverse(reversed["children"]);
    cases.emplace_back("UI/Stop.json", reversed.dump());

    for (const auto& [file, contents] : cases) {
        SCOPED_TRACE(file + " holding '" + contents + "'");
        const TempFolder assets;
        assets.Write(file, contents);
        options.assets = assets.Path();
        log.ExpectError(file);
        const auto before = std::ssize(log.Errors());
        Play();
        if (Application::Get().IsQuitRequested()) {
            // Without its menu the game has nothing to show.
            EXPECT_EQ(file, "Scenes/Menu.json");
        } else {
            TryEverything();
        }
        const std::vector<std::string> errors(log.Errors().begin() + before, log.Errors().end());
        EXPECT_THAT(errors, Each(HasSubstr(file)));
        // At most one when the game starts, and one when a level that needs the file is refused.
        EXPECT_THAT(errors, SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))));
        Quit();
    }
}

// Set in a copy of this program that runs beside shipped assets that lack this file.
const char* MissingFile() {
    return std::getenv("HEXWARD_MISSING");
}

// The JSON files that the game ships, as "UI/Stop.json", found afresh on each run so that a new one joins by itself.
std::vector<std::string> ShippedJsonFiles() {
    const fs::path folder = AssetsFolder();
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // The copy that lacks one still names its tests as this program does.
    if (MissingFile()) files.emplace_back(MissingFile());
    std::ranges::sort(files);
    return files;
}

std::string ReadShipped(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(AssetsFolder() + "/" + file, std::ios::binary).rdbuf();
    return text.str();
}

const std::vector<std::string>& TableFiles() {
    static const std::vector<std::string> files = ShippedJsonFiles();
    return files;
}

// As the game names it: "UI/Stop" for "UI/Stop.json".
std::string ResourceOf(const std::string& file) {
    return file.substr(0, file.size() - std::string_view(".json").size());
}

// What the shipped files call each other and their parts, for a damaged one to be given.
const ShippedNames& TableNames() {
    static const ShippedNames names = [] {
        std::map<std::string, std::string> texts;
        for (const std::string& file : TableFiles()) texts[ResourceOf(file)] = ReadShipped(file);
        return NamesIn(texts);
    }();
    return names;
}

// A promise of the visit that did not hold, although nothing had been logged.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a copy of this program prints of a case, for the one that started it.
constexpr std::string_view kVerdict = "Verdict: ";
constexpr std::string_view kVerdictEnd = "\nEnd of verdict";

// Runs the program with that much more in its environment, and gives back all that it printed and how it ended.
std::pair<int, std::string> RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                                       const std::string& variable, const std::string& value) {
    int pipe[2];
    Require(::pipe(pipe) == 0, "a pipe can be made");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        dup2(pipe[1], STDERR_FILENO);
        close(pipe[0]);
        setenv(variable.c_str(), value.c_str(), 1);
        // Its one test is in no share but its own.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipe[1]);
    std::string printed;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(got));
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {status, printed};
}

// A number grown very large can ask for more memory than the machine has, and the system would end a process that
// others share it with. While the table runs, such a request fails instead; the tests after it have the room they had.
// The room is counted from what the process holds already: the threads of the tests before it each keep a share of
// address space that they never use. The sanitizers need more room than any limit would leave.
class MemoryLimit {
public:
    MemoryLimit() {
#if !defined(__SANITIZE_ADDRESS__)
        constexpr rlim_t kMostBytes = rlim_t{2} << 30;
        getrlimit(RLIMIT_AS, &before);
        const rlim_t most = std::min(HeldBytes() + kMostBytes, before.rlim_max);
        const rlimit limit{.rlim_cur = std::min(most, before.rlim_cur), .rlim_max = before.rlim_max};
        limited = setrlimit(RLIMIT_AS, &limit) == 0;
#endif
    }
    ~MemoryLimit() {
        if (limited) setrlimit(RLIMIT_AS, &before);
    }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

private:
    // The address space that the process has taken so far.
    static rlim_t HeldBytes() {
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        statm >> pages;
        return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    }

    rlimit before{};
    bool limited = false;
};

// Every shipped file, damaged in every way in turn. Whatever the damage, the player can get back to the main menu by
// their controls, the first error names the file, and a damage that the game takes without a word leaves it giving the
// player all that the file is there for.
class DamageTableTest : public ReliabilityTest {
protected:
    DamageTableTest() : file(TableFiles().at(static_cast<std::size_t>(GetParam()))), level(LevelFor(file)) {
        // A file that nothing reads as shipped, such as the card of an advertisement that is never shown, gives none.
        if (!MissingFile()) log.AllowErrors("");
        // The visit plays a while, and at 20 frames a second that costs least.
        options.fps = 20;
    }

    // The short run's share: the first case of each kind, which for numbers changes all of them at once. HEXWARD_CASE
    // picks one by its number, and HEXWARD_FIRST_CASE leaves out those before it, which tools/soak gives when a case
    // ended the process.
    std::vector<std::size_t> Share(const std::vector<Damage>& damages) {
        std::vector<std::size_t> share;
        std::set<DamageKind> kinds;
        const char* first = std::getenv("HEXWARD_FIRST_CASE");
        for (std::size_t number = first ? std::stoul(first) : 0; number < damages.size(); ++number) {
            if (const char* only = std::getenv("HEXWARD_CASE")) {
                if (std::to_string(number) == only) share.push_back(number);
            } else if (Scaled(0, 1) || kinds.insert(damages[number].kind).second) {
                share.push_back(number);
            }
        }
        return share;
    }

    // The damaged text in place of the shipped one.
    std::string ReadInPlay(const std::string& name) const { return name == file ? damaged : ReadShipped(name); }

    // Whatever went wrong, or nothing.
    std::string TryCase(const Damage& damage) {
        StillAlive(kCasePatienceSeconds);
        damaged = damage.text();
        if (damage.kind != DamageKind::Missing) AddAsset(file, damaged);
        caseStart = std::ssize(log.Errors());
        caseStartSeconds = ProcessorSeconds();
        std::string broken;
        try {
            Play();
            if (Application::Get().IsQuitRequested()) {
                if (CaseErrors().empty()) broken = "the game quit without an error";
            } else {
                Tour();
            }
        } catch (const Broken& failure) {
            broken = failure.what();
        } catch (const std::exception& failure) {
            if (CaseErrors().empty()) broken = std::string("the game refused without an error: ") + failure.what();
        }
        if (broken.empty() && !Application::Get().IsQuitRequested()) {
            try {
                ReturnToMainMenu(Play());
            } catch (const std::exception& failure) {
                broken = std::string("the player is shut in: ") + failure.what();
            }
        }
        const auto errors = CaseErrors();
        if (broken.empty() && !errors.empty() && errors.front().find(file) == std::string::npos) {
            broken = "the first error names another file";
        }
        // One when the game starts, and one when a level that needs the file is refused. The same fault told again
        // when the player tries again, whatever was being done, counts once.
        if (broken.empty() && Faults(errors).size() > 2) broken = fmt::format("{} faults", Faults(errors).size());
        // Every error says which file to mend, and says it once or so, however often the game meets the fault.
        const auto nameless = std::ranges::find_if(
            errors, [](const std::string& error) { return error.find(".json") == std::string::npos; });
        if (broken.empty() && nameless != errors.end()) broken = "an error names no file: " + *nameless;
        for (const std::string& error : errors) {
            const auto told = std::ranges::count(errors, error);
            if (broken.empty() && told > kMostTellings) broken = fmt::format("an error is told {} times", told);
        }
        if (!broken.empty() && !errors.empty()) broken += "\n    first error: " + errors.front();
        Quit();
        return broken;
    }

    // In a copy of this program whose shipped assets lack the file: a hard link, so that it finds the assets beside it.
    std::string TryMissing() {
        const TempFolder stage;
        const fs::path program = fs::read_symlink("/proc/self/exe");
        const fs::path copy = stage.Path(program.filename().string());
        std::error_code linked;
        fs::create_hard_link(program, copy, linked);
        if (linked) fs::copy_file(program, copy);
        fs::create_directory_symlink(FontsFolder(), stage.Path("fonts"));
        const fs::path shipped = AssetsFolder();
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path place = fs::path(stage.Path("assets")) / entry.path().lexically_relative(shipped);
            if (entry.is_directory()) {
                fs::create_directories(place);
            } else if (place != fs::path(stage.Path("assets")) / file) {
                fs::create_symlink(entry.path(), place);
            }
        }
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        const auto [status, printed] =
            RunProgram(copy, {fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name())},
                       "HEXWARD_MISSING", file);
        const auto verdict = printed.find(kVerdict);
        if (verdict == std::string::npos)
            return fmt::format("the game ended with status {}:\n{:.2000}", status, printed);
        const auto begin = verdict + kVerdict.size();
        return printed.substr(begin, printed.find(kVerdictEnd, begin) - begin);
    }
    // What the errors say from the damaged file's name on, or else from the first file's: the same fault, told again
    // while the game was doing something else or for another of the file's users, counts once. Where the damaged file
    // tells it of its own field, the notes in brackets after it say where it was looked for, which differs from one
    // user to the next; and the users are told apart by the other files that an error names, so those are left out.
    std::set<std::string> Faults(const std::vector<std::string>& errors) const {
        static const std::vector<std::string> byLength = [] {
            std::vector<std::string> files = TableFiles();
            std::ranges::sort(files, std::ranges::greater{}, &std::string::size);
            return files;
        }();
        std::set<std::string> faults;
        for (const std::string& error : errors) {
            std::size_t start = error.find(file);
            if (start == std::string::npos) {
                const std::size_t other = error.find(".json:");
                start = other == std::string::npos ? 0 : error.rfind(' ', other) + 1;
            }
            const bool ownField = error.compare(start, file.size() + 2, file + ": ") == 0;
            std::string fault = error.substr(start, ownField ? error.find(" (", start) - start : std::string::npos);
            for (const std::string& user : byLength) {
                if (user == file) continue;
                for (auto at = fault.find(user); at != std::string::npos; at = fault.find(user, at + 1)) {
                    fault.replace(at, user.size(), "*");
                }
            }
            faults.insert(fault);
        }
        return faults;
    }

    // Less what the game logs as it plays with its advertisements switched on, which any identifier of an ad unit
    // does: the first call for one comes before any has loaded.
    std::vector<std::string> CaseErrors() const {
        std::vector<std::string> errors(log.Errors().begin() + caseStart, log.Errors().end());
        std::erase(errors, "Interstitial ad is not ready yet.");
        return errors;
    }

    // Holds unless something has been logged since the case began, when the game no longer owes it.
    void Promise(bool holds, std::string_view what) const {
        if (!holds && CaseErrors().empty()) throw Broken(std::string(what));
    }

    // Runs commands that a player can always give, and stops the visit when the game refuses after an error.
    void Do(std::string_view script) {
        Do(script, [&] { Run(script); });
    }

    void Do(std::string_view what, const std::function<void()>& act) {
        InTime();
        try {
            act();
        } catch (const PlaytestError& refused) {
            Promise(false, fmt::format("'{}' is refused: {}", what, refused.what()));
            throw;
        }
    }

    // The menu's lists, the planets, the settings and the first level, each tried whatever became of the ones before.
    void Tour() {
        for (const char* difficulty : {"Easy", "Medium", "Hard"}) {
            WayIn(fmt::format("the {} list", difficulty), [&] {
                Do(fmt::format("tap Start Game\n tap {}\n wait 1", difficulty));
                Promise(IsOpen(DialogsTypes::LEVEL_STUDIO) && HasLevelButtons(),
                        fmt::format("the {} list shows levels", difficulty));
            });
        }
        WayIn("the planets", [&] {
            if (!OpenFirstPlanet()) return;
            Promise(IsOpen(DialogsTypes::LEVEL_STUDIO) && HasLevelButtons(), "a planet shows levels");
        });
        WayIn("the settings", [&] {
            Do("tap Settings\n wait 1");
            Promise(IsOpen(DialogsTypes::SETTINGS), "the settings open");
        });
        WayIn("the first level", [&] {
            if (level.empty()) {
                EnterFirstLevel(Play());
            } else {
                Do("level " + level);
            }
            Promise(GameEvents::isGameLoaded.Value(), "the level loads");
            if (GameEvents::isGameLoaded.Value()) PlayLevel();
        });
        // Another way into a level, which the first may have hidden when it was refused.
        WayIn("a level of the planets", [&] {
            const std::string name = FirstPlanetLevelName();
            if (!OpenFirstPlanet() || name.empty()) return;
            // By the driver itself: a level's name may be any text, which a line of script could not always carry.
            Do("tap " + name, [&] { TapLevel(Play(), name); });
            Promise(Play().RunUntil([] { return GameEvents::isGameLoaded.Value(); }, 10), "the planet's level loads");
            if (GameEvents::isGameLoaded.Value()) Step([&] { Pause(); });
        });
    }

    // A way in that is refused after an error leaves the next ones to be tried, but the player must get back from it.
    void WayIn(std::string_view what, const std::function<void()>& visit) {
        if (Application::Get().IsQuitRequested()) return;
        Step(visit);
        try {
            ReturnToMainMenu(Play());
        } catch (const std::exception& failure) {
            throw Broken(fmt::format("the player is shut in after {}: {}", what, failure.what()));
        }
    }

    // A game that takes many times as long as it should to show what it shows is one that nobody can play.
    void InTime() const {
        const double seconds = ProcessorSeconds() - caseStartSeconds;
        Promise(seconds < kCaseBudgetSeconds,
                fmt::format("the game is too slow to play ({:.0f} s of processor time)", seconds));
    }

    // The same within a screen: what the game refuses after an error is passed over.
    void Step(const std::function<void()>& step) {
        // A game that takes many times as long as it should to show what it shows is one that nobody can play.
        const double seconds = ProcessorSeconds() - caseStartSeconds;
        Promise(seconds < kCaseBudgetSeconds,
                fmt::format("the game is too slow to play ({:.0f} s of processor time)", seconds));
        try {
            step();
        } catch (const Broken&) {
            throw;
        } catch (const std::exception& refused) {
            Promise(false, std::string("the game refused without an error: ") + refused.what());
        }
    }

    // True once its levels are on screen.
    bool OpenFirstPlanet() {
        Do("tap Planets");
        const std::string planet = FirstPlanetName();
        const bool planetsCame =
            Play().RunUntil([&] { return !planet.empty() && static_cast<bool>(FindControl(planet)); }, 5);
        Promise(planetsCame, "the planets come");
        if (planetsCame) Do("tap " + planet + "\n wait 1");
        return planetsCame;
    }

    // The shipped level that is this file or names it, or else none, for the first one that the menu offers.
    static std::string LevelFor(const std::string& file) {
        const std::string resource = ResourceOf(file);
        for (const std::string& level : ShippedLevelPaths()) {
            if (level == resource || ReadShipped(level + ".json").find('"' + resource + '"') != std::string::npos) {
                return level;
            }
        }
        return {};
    }

    // As the shipped lists of the menu name them.
    static std::vector<std::string> ShippedLevelPaths() {
        std::vector<std::string> levels;
        for (const char* list :
             {"Levels/BasicMode/Easy", "Levels/BasicMode/Medium", "Levels/BasicMode/Hard", "Levels/Planets"}) {
            // A copy of this program may lack one of them.
            const auto json = nlohmann::json::parse(ReadShipped(std::string(list) + ".json"), nullptr, false);
            if (json.is_discarded()) continue;
            for (const auto& planet : json.at("planets")) {
                for (const auto& level : planet.at("levels")) levels.push_back(level);
            }
        }
        return levels;
    }

    // A tower from the bar, the pause, the tower sheet and the first wave, each tried whatever became of the others.
    void PlayLevel() {
        // A level may begin with no money, as its file may say, and then no tower is tried.
        const ScriptableLevel& played = Game::CurrentLevel();
        Promise(Game::money == played.startMoney && Game::life == played.life && Game::life > 0,
                "the level gives money and lives");
        Step([&] {
            // The tower just built is selected, and its panel stands where the bar was.
            if (BuildFromTheBar()) Do("tap Close Panel\n wait 1");
        });
        Step([&] { Pause(); });
        Step([&] {
            Do("tap More Towers\n wait 1");
            Promise(IsOpen(DialogsTypes::TANK_STUDIO), "the tower sheet opens");
            for (int steps = 0; steps < 3 && IsOpen(DialogsTypes::TANK_STUDIO); ++steps) {
                StepBack(Play().hand);
                Play().Wait(1);
            }
            Promise(!IsOpen(DialogsTypes::TANK_STUDIO), "the tower sheet closes");
        });
        Step([&] {
            Do("start");
            // One without health dies as it comes, and only its pay tells of it.
            const int money = Game::money;
            Promise(Play().RunUntil([&] { return !GameState::Read().enemies.empty() || Game::money > money; },
                                    kFirstEnemySeconds),
                    "an enemy comes");
            if (State().enemies.empty()) return;
            const EnemyState enemy = State().enemies.front();
            Play().Wait(1);
            const std::vector<EnemyState> after = State().enemies;
            const auto now = std::ranges::find(after, enemy.id, &EnemyState::id);
            // One that a tower beside its portal shot, or that reached the end, is gone, whether it walked or not.
            if (now == after.end()) return;
            const bool moved = now->position.x != enemy.position.x || now->position.y != enemy.position.y;
            // One of speed 0 stands where it is.
            const bool walks = EnemyService::GetEnemy(enemy.type).speed > 0;
            Promise(moved == walks, walks ? "the enemy walks" : "an enemy of speed 0 stands");
        });
    }

    // Escape pauses, every answer of the pause is there to be pressed, and Resume goes on.
    void Pause() {
        Do("key escape\n wait 1");
        Promise(IsOpen(DialogsTypes::STOP_GAME), "Escape pauses");
        const std::pair<const char*, const char*> answers[] = {{"Sound", "OnClickSound"},
                                                               {"Resume", "OnClose"},
                                                               {"Restart", "OnRestart"},
                                                               {"Tutorial", "OnTutorial"},
                                                               {"Exit", "OnExit"}};
        for (const auto& [answer, operation] : answers) {
            Promise(Offers(answer, operation), fmt::format("the pause shows {}", answer));
        }
        Do("tap Resume\n wait 1");
        Promise(!IsOpen(DialogsTypes::STOP_GAME), "Resume closes the pause");
    }

    // As the player finds an answer of the pause: by its name or what it says, or, as one that shows only an icon, by
    // what it does. A file may rename it and still offer it.
    static bool Offers(std::string_view answer, std::string_view operation) {
        return std::ranges::any_of(Canvases::Get().Controls(), [&](const Control& control) {
            const SceneObject* object = control.object.Get();
            const auto* button = object ? object->Find<Button>() : nullptr;
            return control.reachable && (control.name == answer || control.caption == answer ||
                                         (button && button->OnClick().Calls("StopGameController", operation)));
        });
    }

    // The first tower that the bar offers stands on the first cell that takes it. False when none was built, as when
    // the player has no money to pay for one.
    bool BuildFromTheBar() {
        const auto& towers = TowerService::GetTowers();
        const auto unlocked = [](const TowersData& tower) { return PlayerDataService::HasUnlocked(tower.type); };
        const auto offered = std::ranges::find_if(
            towers, [&](const TowersData& tower) { return unlocked(tower) && tower.price <= Game::money; });
        if (offered == towers.end()) {
            // With no money, no tower could be paid for, which the bar shows rightly.
            Promise(Game::money == 0 && std::ranges::any_of(towers, unlocked), "the bar offers a tower");
            return false;
        }
        const std::string type = NameOf(offered->type);
        for (const auto& [cell, tile] : Game::tileMap.game->PaintedCells()) {
            Do(fmt::format("try build {} {} {}", type, cell.x, cell.y));
            if (!State().towers.empty()) return true;
        }
        Promise(false, "a tower can be built from the bar");
        return false;
    }

    // A level of the shipped lists is offered by its name, as the player sees it on its row: the name that its file in
    // play gives, which may be any text.
    bool HasLevelButtons() const {
        std::vector<std::string> names;
        for (const std::string& level : ShippedLevelPaths()) {
            const auto json = nlohmann::json::parse(ReadInPlay(level + ".json"), nullptr, false);
            if (json.is_object() && json.contains("levelName") && json["levelName"].is_string()) {
                names.push_back(json["levelName"]);
            }
        }
        return std::ranges::any_of(names,
                                   [](const std::string& name) { return FindControl(name) || ShowingText(name); });
    }

    // As the files in play name it: a damaged list of planets or planet may still name one that can be played. Where
    // they lack the name, the planet may still show the shipped one as its caption. Nothing where neither has it, as in
    // the copy of the assets that misses one.
    std::string FirstPlanetName() const {
        const auto named = [](const auto& read) -> std::string {
            try {
                const auto planets = nlohmann::json::parse(read("Levels/Planets.json"));
                const std::string prefab = planets.at("planets").at(0).at("planetPrefab");
                return nlohmann::json::parse(read(prefab + ".json")).at("name");
            } catch (const nlohmann::json::exception&) {
                return {};
            }
        };
        const std::string inPlay = named([this](const std::string& name) { return ReadInPlay(name); });
        return inPlay.empty() ? named([](const std::string& name) { return ReadShipped(name); }) : inPlay;
    }

    // The name of the first level of the first planet, as the files in play give it, or nothing.
    std::string FirstPlanetLevelName() const {
        try {
            const auto planets = nlohmann::json::parse(ReadInPlay("Levels/Planets.json"));
            const std::string path = planets.at("planets").at(0).at("levels").at(0);
            return nlohmann::json::parse(ReadInPlay(path + ".json")).at("levelName");
        } catch (const nlohmann::json::exception&) {
            return {};
        }
    }

    static double ProcessorSeconds() {
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
               static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    }

    static constexpr double kFirstEnemySeconds = 40;
    // Each way into a level may be refused with the same words.
    static constexpr int kMostTellings = 10;
    // In processor time. The longest visit takes a few seconds in release, and a case that hangs ends its process,
    // which tools/soak starts again from the next case.
// The whole visit takes under a second in release, with or without damage.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr int kCasePatienceSeconds = 180;
    static constexpr double kCaseBudgetSeconds = 60;
#else
    static constexpr int kCasePatienceSeconds = 60;
    static constexpr double kCaseBudgetSeconds = 10;
#endif

    const MemoryLimit memory;
    const std::string file;
    // Where the file is used, when that is not the first level.
    const std::string level;
    std::ptrdiff_t caseStart = 0;
    double caseStartSeconds = 0;
    std::string damaged;
};

INSTANTIATE_TEST_SUITE_P(Seed, DamageTableTest, testing::Range(0, static_cast<int>(TableFiles().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name = TableFiles().at(static_cast<std::size_t>(info.param));
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST_P(DamageTableTest, NoDamageShutsThePlayerIn) {
    const std::vector<Damage> damages =
        DamageByKind(MissingFile() ? std::string() : ReadShipped(file), ResourceOf(file), TableNames());
    if (MissingFile()) {
        // Only this copy's own case, told to the program that started it.
        fmt::print("\n{}{}{}\n", kVerdict, TryCase(damages.front()), kVerdictEnd);
        return;
    }
    // The visit holds on the files as they ship, so that a case fails by its damage alone. Each level that the table
    // plays is tried once.
    const char* first = std::getenv("HEXWARD_FIRST_CASE");
    if (!std::getenv("HEXWARD_CASE") && (!first || std::string_view(first) == "0") &&
        (GetParam() == 0 || !level.empty())) {
        EXPECT_EQ(TryCase({DamageKind::Empty, {}, [&] { return ReadShipped(file); }}), "") << "undamaged";
    }
    int tried = 0;
    for (const std::size_t number : Share(damages)) {
        const Damage& damage = damages[number];
        // For tools/soak, which tells a case that ended the process by the last of these.
        if (Scaled(0, 1)) {
            fmt::print("Case {}: {} {}\n", number, KindName(damage.kind), damage.path);
            std::fflush(stdout);
        }
        const std::string broken = damage.kind == DamageKind::Missing ? TryMissing() : TryCase(damage);
        if (!broken.empty()) {
            ADD_FAILURE() << fmt::format("{} | {} | {} (case {}): {}", file, KindName(damage.kind), damage.path, number,
                                         broken);
        }
        ++tried;
    }
    Report(fmt::format("{} cases", tried));
}

}  // namespace
}  // namespace hexward
