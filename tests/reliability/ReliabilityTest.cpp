/*
 * Turns a test's seed into the game's input, frame rate and window, and supplies levels,
 * preferences and random play. A deadline runs from the constructor to the destructor, and
 * StillAlive starts it afresh, as Monkey does before each gesture. Gestures, towers and cells are
 * drawn from one random stream, so an added or dropped draw changes the choices after it.
 */
#include "reliability/ReliabilityTest.h"

#include "engine/app/Application.h"
#include "engine/scene/HexMap.h"
#include "game/model/Game.h"
#include "game/model/ScriptablePlanet.h"
#include "game/services/TowerService.h"
#include "playtest/Monkey.h"
#include "reliability/Rules.h"

#include <fmt/core.h>
#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace hexward {
namespace {

constexpr int kPatienceSeconds = 180;
constexpr WindowSize kSizes[] = {{540, 960}, {540, 960}, {768, 1024}, {540, 960}, {540, 1200}};

// Being set at all is what counts: a value of 0 still asks for the full run, with seeds from 1.
const char* SoakSetting() {
    return std::getenv("HEXWARD_SOAK");
}

// In processor time, so that a busy machine is not taken for a hang. The signal ends the process; 0 calls it off.
void SetDeadline(int seconds) {
    // With no interval given, the timer fires once. It counts only time in user mode, so waiting
    // in a read or a sleep does not use it up.
    const itimerval deadline{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &deadline, nullptr);
}

std::string SkirmishText() {
    std::string waves;
    for (const EnemyType type : kEnumValues<EnemyType>) {
        waves += fmt::format(R"({}{{"freeSeconds": 2, "enemyCounts": [)"
                             R"({{"enemy": "{}", "count": 3, "durationSeconds": 2, "delaySeconds": 0}}]}})",
                             waves.empty() ? "" : ",", NameOf(type));
    }
    return R"({"uuid": "skirmish", "levelName": "Skirmish", "life": 40, "startMoney": 20000,
        "accessTowers": ["GUN", "LASER"], "map": {"origin": [-1, -1], "rows": [
        "#########", "#.S...S.#", "#.......#", "#..>>...#", "#...#...#", "#.+...+.#", "#.......#", "#.E...E.#",
        "#########"]}, "waves": {"context": [)" +
           waves + "]}}";
}

constexpr const char* kLastStandText = R"({"uuid": "last-stand", "levelName": "Last Stand", "life": 1,
    "startMoney": 300, "map": {"rows": ["..S..", ".....", ".....", ".....", "..E.."]}, "waves": {"context": [
    {"enemyCounts": [{"enemy": "PENTAGON", "count": 2, "durationSeconds": 4}]}]}})";

}  // namespace

int Scaled(int brief, int full) {
    return SoakSetting() ? full : brief;
}

void Report(std::string_view result) {
    if (SoakSetting()) fmt::print("Result: {}\n", result);
}

testing::internal::ParamGenerator<int> Seeds(int brief, int full) {
    // Text that is no number becomes 1. The range leaves out its end: with HEXWARD_SOAK at 5,
    // Seeds(4, 20) runs from 5 to 24, and without it from 1 to 4.
    const int first = SoakSetting() ? std::max(std::atoi(SoakSetting()), 1) : 1;
    return testing::Range(first, first + Scaled(brief, full));
}

ReliabilityTest::ReliabilityTest() : random(1000 + GetParam()) {
    options.seed = GetParam();
    // The lowest bit of the seed chooses the input and the next one the frame rate, so four seeds
    // in a row meet each pairing: 1 is touch at 20, 2 mouse at 144, 3 touch at 144, 4 mouse at 20.
    options.mouse = GetParam() % 2 == 0;
    options.fps = GetParam() / 2 % 2 == 0 ? 20 : 144;
    options.size = kSizes[GetParam() % std::size(kSizes)];
    AddAsset(kSkirmish + std::string(".json"), SkirmishText());
    AddAsset(kLastStand + std::string(".json"), kLastStandText);
    StillAlive();
}

ReliabilityTest::~ReliabilityTest() {
    // A timer left running could end the process in the middle of a later test.
    SetDeadline(0);
}

void ReliabilityTest::StillAlive(int seconds) {
    SetDeadline(seconds > 0 ? seconds : kPatienceSeconds);
}

std::string ReliabilityTest::VeteranPreferences() {
    std::string statistics;
    for (const TowerType type : kEnumValues<TowerType>) {
        // The player's data is a JSON text inside a JSON string, so its quotes must keep their
        // backslashes in the file.
        statistics +=
            fmt::format(R"({}{{\"type\":{},\"totalDamage\":10000000}})", statistics.empty() ? "" : ",", IndexOf(type));
    }
    return fmt::format(R"({{"FPS": 1, "MESH_DEFORM": 1, "MUTE": 1, "skirmish": 4200, "PlayerData": )"
                       R"("{{\"level\":50,\"xpToNextLevel\":100,\"towerStatistics\":[{}]}}"}})",
                       statistics);
}

void ReliabilityTest::UsePreferences(std::string_view text) {
    folder.Write("preferences.json", text);
    options.preferencesFile = folder.Path("preferences.json");
}

std::vector<std::string> ReliabilityTest::ShippedLevels() {
    Play();
    // A level in several lists counts once, and the sorted order keeps a seed's picks the same
    // however the lists are arranged.
    std::set<std::string> paths;
    for (const std::string list : {"Planets", "BasicMode/Easy", "BasicMode/Medium", "BasicMode/Hard"}) {
        const auto asset = Resources::Get().LoadData("Levels/" + list).As<ScriptablePlanet>();
        for (const Planet& planet : asset.planets) {
            for (const LevelPtr& level : planet.levels) paths.insert(level->path);
        }
    }
    return {paths.begin(), paths.end()};
}

void ReliabilityTest::Monkey(double seconds, const std::function<bool()>& done) {
    hexward::Monkey monkey(Play(), Play().hand, random);
    const Clock& clock = Clock::Get();
    // Unscaled, because a pause may stop the scaled clock, and the loop would then never end.
    const double end = clock.UnscaledTime() + seconds;
    while (clock.UnscaledTime() < end && !(done && done())) {
        StillAlive();
        monkey.Act(end - clock.UnscaledTime());
        CheckRules();
        if (OneIn(8)) Draw();
    }
}

void ReliabilityTest::BuildAtRandom(int count) {
    for (int i = 0; i < count && Game::isGameScene && !TowerService::GetTowers().empty(); ++i) {
        const TowersData& tower = random.Pick(TowerService::GetTowers());
        const HexMap::Cells& cells = Game::tileMap.game->PaintedCells();
        const Cell cell = std::next(cells.begin(), static_cast<int>(random.Index(cells.size())))->first;
        // A tower that costs too much still uses up one of the tries, so fewer than `count` may be
        // built.
        if (tower.price <= Game::money) Run(fmt::format("try build {} {} {}", NameOf(tower.type), cell.x, cell.y));
    }
}

void ReliabilityTest::Draw() {
    Application::Get().Draw(picture);
    const auto isLost = [](const DrawList::Vertex& vertex) {
        return !std::isfinite(vertex.position.x) || !std::isfinite(vertex.position.y);
    };
    Require(std::ranges::none_of(picture.Vertices(), isLost), "all that is drawn has a place");
}

}  // namespace hexward
