/*
 * Loads the test level and places towers and enemies on it. Towers are built, upgraded and sold by
 * publishing game events, while enemies come from EnemySpawner and are then adjusted in place.
 * LoadBoard comes first, since the rest works on the level it loads.
 */
#include "TowerTest.h"

#include "game/enemies/EnemySpawner.h"

namespace hexward {
namespace {

Entity WithHealth(Entity enemy, int health) {
    EnemyInfo& info = World::Get().Get<EnemyInfo>(enemy);
    // Sets the maximum as well, so that HealthLost starts at 0.
    info.maxHealth = info.health = health;
    return enemy;
}

}  // namespace

void TowerTest::LoadBoard() {
    // With the origin at -1 the border lies outside, and the 9 by 9 open cells run from 0 to 8.
    LoadLevel(R"({"uuid": "range", "levelName": "Range", "life": 1000, "startMoney": 100000,
        "map": {"origin": [-1, -1], "rows": [
            "###########",
            "#.........#",
            "#.........#",
            "#.........#",
            "#S.......E#",
            "#.........#",
            "#.........#",
            "#.........#",
            "#.........#",
            "#.........#",
            "###########"]},
        "waves": {"context": [{"enemyCounts": [{"enemy": "TRIANGLE", "count": 1, "durationSeconds": 1}]}]}})");
}

Entity TowerTest::Build(TowerType type, int level, Cell cell) {
    // Has to listen before publishing, or the new tower would be missed.
    const auto& built = Listen(GameEvents::createTower);
    GameEvents::mouseClickChooseTile.Publish({type, HexMap::CellToWorld(cell)});
    const Entity tower = built.at(0).entity;
    // Level 3 takes two upgrades. They run in game time, so enemies already on the board go on
    // acting meanwhile.
    for (int reached = 1; reached < level; ++reached) {
        StartUpgrade(tower);
        FinishUpgrade(tower);
    }
    return tower;
}

void TowerTest::StartUpgrade(Entity tower) {
    const TowerInfo info = Of<TowerInfo>(tower);
    World::Get().Add<TagUpgrade>(tower);
    GameEvents::levelUp.Publish({tower, info.towerType, info.level, LevelUpState::START});
}

void TowerTest::FinishUpgrade(Entity tower) {
    ASSERT_TRUE(Play().RunUntil([tower] { return !World::Get().Has<TagUpgrade>(tower); }, 60));
}

void TowerTest::Sell(Entity tower) {
    // The events go out first, while the tower's type can still be read.
    GameEvents::deleteTower.Publish({tower, Of<TowerInfo>(tower).towerType});
    GameEvents::unselectTower.Publish(Empty::_);
    World::Get().Destroy(tower);
}

Entity TowerTest::Walker(int health) {
    return WithHealth(EnemySpawner::Instance->SpawnEnemy(EnemyType::TRIANGLE), health);
}

Entity TowerTest::Dummy(Vec2 offset, int health, EnemyType type, unsigned id) {
    const Entity enemy = EnemySpawner::Instance->SpawnEnemy(type, NearSite(offset), 0, id);
    // Without its path the enemy stays where it was put.
    World::Get().Remove<PathFollow>(enemy);
    return WithHealth(enemy, health);
}

}  // namespace hexward
