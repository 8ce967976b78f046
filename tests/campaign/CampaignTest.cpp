/*
 * Plays the shipped levels in a running game to check that the campaign can be won from start to
 * end and keeps its difficulty. One test runs the recorded scripts in order, one sends the waves
 * against an empty board, one adds up the health in the wave data, and one fills the hard levels
 * with a single type of tower. Each test calls Play() before it asks for levels or towers, because
 * the level lists need a running game.
 */
#include "campaign/Campaign.h"
#include "game/model/Game.h"
#include "game/services/EnemyService.h"
#include "game/services/GameUnlockTresholdsService.h"
#include "game/services/PlayerDataService.h"
#include "game/services/TowerService.h"
#include "support/GameTest.h"

#include <algorithm>
#include <set>

namespace hexward {
namespace {

using namespace testing;

class CampaignTest : public GameTest {
protected:
    // Hours of game time pass here, and the scripts win at any frame rate.
    CampaignTest() { options.fps = 20; }

    static std::vector<TowerType> UnlockedTypes() {
        std::vector<TowerType> types;
        for (const TowersData& tower : TowerService::GetTowers()) {
            if (PlayerDataService::HasUnlocked(tower.type)) types.push_back(tower.type);
        }
        return types;
    }

    // With the children that it leaves behind.
    static int WholeHealth(EnemyType type) {
        // The sum follows the chain of children to a type that has none: 3 health with a child of
        // 2 counts as 5. A chain that led back to itself would not end.
        const EnemyData& enemy = EnemyService::GetEnemy(type);
        return enemy.getHealth() + (enemy.hasChildren() ? WholeHealth(enemy.getChildrenType()) : 0);
    }

    // Builds on every site and then upgrades them all twice, until the level is over. A refused site is skipped.
    void FillWith(TowerType type, const std::vector<Cell>& sites) {
        // The outcome is asked for before each site and not once a round, since the level may end
        // between two commands. A refusal is caught for each site, so that one bad site does not
        // end the round.
        const auto attempt = [&](const std::function<void(Cell)>& command) {
            for (const Cell site : sites) {
                if (Play().LevelOutcome()) return;
                try {
                    command(site);
                } catch (const Refusal&) {
                }
            }
        };
        attempt([&](Cell site) {
            // Before the first wave the money is spent as far as it goes, and only then is the
            // level started. With 100 to spend and a price of 30, three towers are built and the
            // site after them starts the waves.
            const bool isWaiting = Play().LastWave().actualWave == 0;
            if (isWaiting && Game::money < TowerService::GetTower(type).price) Play().Start();
            Play().Build(type, site);
        });
        // Each site is offered its first upgrade before any is offered a second, which spreads the
        // money over the whole maze.
        for (int level = 2; level <= 3; ++level) attempt([&](Cell site) { Play().Upgrade(site); });
    }
};

// The scripts share one game, so a tower unlocked by one win is there for the scripts after it.
// That makes the order of their names part of the test.
TEST_F(CampaignTest, ANewPlayerWinsEveryLevelInTurnAndBuildsEveryTowerOnTheWay) {
    Play();
    const std::vector<TowersData>& catalogue = TowerService::GetTowers();
    ASSERT_THAT(UnlockedTypes(), ElementsAre(catalogue[0].type, catalogue[1].type, catalogue[2].type));

    std::vector<std::string> won;
    std::vector<std::size_t> unlockedAtStart;
    std::set<TowerType> built;
    for (const Playthrough& playthrough : Playthroughs()) {
        SCOPED_TRACE(playthrough.name);
        // The newline ties the word to the start of a line, so the same word elsewhere in a script
        // does not count.
        ASSERT_THAT(playthrough.script, Not(HasSubstr("\nspawn")));
        unlockedAtStart.push_back(UnlockedTypes().size());
        Run(playthrough.script);

        const GameState end = State();
        ASSERT_EQ(end.outcome, Outcome::Win);
        EXPECT_THAT(end.time / 60, AllOf(Gt(4), Lt(12)));
        // Good play loses nothing: a life lost is the first sign that the balance has shifted.
        EXPECT_EQ(end.life, Game::CurrentLevel().life);
        won.push_back(playthrough.level);
        // Only the towers that still stand at the end of a script count as built.
        for (const TowerState& tower : end.towers) built.insert(tower.type);
    }

    std::vector<std::string> offered;
    for (const LevelPtr& level : AllLevels()) offered.push_back(level->path);
    // Order is ignored but repeats are not: each offered level needs exactly one script. A new
    // level without a script fails here, and so does a script for a level that is no longer
    // offered.
    ASSERT_THAT(won, UnorderedElementsAreArray(offered));
    EXPECT_EQ(built.size(), kEnumCount<TowerType>);
    // The first win must already bring a new tower, and the last script must start with all of
    // them, or a tower could be unlocked too late to be of use.
    EXPECT_GT(unlockedAtStart[1], unlockedAtStart[0]);
    EXPECT_EQ(unlockedAtStart.back(), kEnumCount<TowerType>);
}

TEST_F(CampaignTest, EveryLevelIsLostWithNoTowersButNeverToItsFirstWave) {
    Play();
    for (const LevelPtr& level : AllLevels()) {
        SCOPED_TRACE(level->levelName);
        Play().Level(level->path);
        Run("start\n until lose");

        int firstWave = 0;
        // One life is reckoned for each enemy, so a first wave of 10 passes against 11 lives and
        // fails against 10.
        for (const EnemyObject& entry : level->waves.context.front().enemyCounts) firstWave += entry.count;
        EXPECT_LT(firstWave, level->life);
    }
}

TEST_F(CampaignTest, EachWaveIsStrongerThanTheLastAndEveryEnemyAppears) {
    Play();
    std::set<EnemyType> sent;
    // The campaign ends on its strongest wave.
    int strongestBefore = 0, finale = 0;
    const std::vector<LevelPtr> levels = AllLevels();
    for (const LevelPtr& level : levels) {
        Play().Level(level->path);
        int before = 0;
        for (const Wave& wave : level->waves.context) {
            int health = 0;
            for (const EnemyObject& entry : wave.enemyCounts) {
                health += entry.count * WholeHealth(entry.enemy);
                sent.insert(entry.enemy);
            }
            // The exchange hands back the last wave's health and stores this one's in the same
            // step. Waves of 10, 15 and 15 fail at the third, as equal is not stronger.
            EXPECT_GT(health, std::exchange(before, health)) << level->levelName;
        }
        // Here `before` holds the health of the level's last wave, which is also its strongest if
        // the checks above passed.
        if (level == levels.back()) {
            finale = before;
        } else {
            strongestBefore = std::max(strongestBefore, before);
        }
    }
    EXPECT_GT(finale, strongestBefore);
    EXPECT_EQ(sent.size(), kEnumCount<EnemyType>);
}

TEST_F(CampaignTest, NoHardLevelIsWonWithTheCheapestTowerAlone) {
    AddAsset("Levels/GameUnlockTresholds.json", R"({"pointsToOneXP": 1, "towerTresholds": []})");
    Play();
    const std::vector<Playthrough> playthroughs = Playthroughs();
    for (const LevelPtr& level : LevelsOf("Levels/BasicMode/Hard")) {
        SCOPED_TRACE(level->levelName);
        // The sites come from the script that wins this same level. The assertion after it keeps
        // the end iterator from being read when there is no such script.
        const auto winning = std::ranges::find(playthroughs, level->path, &Playthrough::level);
        ASSERT_NE(winning, playthroughs.end());
        Play().Level(level->path);
        const TowerType cheapest = std::ranges::min(TowerService::GetTowers(), {}, &TowersData::price).type;

        // A fair try: first the maze that wins with better towers, then whatever room is left.
        FillWith(cheapest, winning->sites);
        // Collected after the first filling, so that an empty tile whose tower was refused earlier
        // gets another chance.
        std::vector<Cell> rest;
        for (const TileMap& tile : level->map.tiles) {
            if (tile.tileName == TileName::kEmpty && !TowerAt(tile.position)) rest.push_back(tile.position);
        }
        FillWith(cheapest, rest);

        EXPECT_NO_THROW(Play().Until(Outcome::Lose));
        // A loss proves something only if the towers really went up: at least as many as the
        // winning script has build lines, with one or more brought to level 3.
        EXPECT_GE(State().towers.size(), winning->sites.size());
        EXPECT_THAT(State().towers, Contains(Field(&TowerState::level, 3)));
    }
}

}  // namespace
}  // namespace hexward
