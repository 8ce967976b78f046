// The fixture of the weapon tests: an open board on which towers and enemies are put straight into place.
#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/HexMap.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"
#include "support/GameTest.h"

#include <deque>

namespace hexward {

class TowerTest : public GameTest {
protected:
    // Beside the straight way from the start portal to the end portal.
    static constexpr Cell kSite{4, 4};
    static constexpr int kTough = 1'000'000;

    // Starts afresh, whatever was on the board.
    void LoadBoard();

    // Whether the player has unlocked it or not.
    Entity Build(TowerType type, int level = 1, Cell cell = kSite);
    void StartUpgrade(Entity tower);
    void FinishUpgrade(Entity tower);
    void Sell(Entity tower);

    Entity Walker(int health = kTough);
    // An enemy that stands still, that far from the site.
    Entity Dummy(Vec2 offset, int health = kTough, EnemyType type = EnemyType::TRIANGLE, unsigned id = 0);
    static Vec3 NearSite(Vec2 offset) { return HexMap::CellToWorld(kSite) + Vec3{offset, 0}; }

    static int HealthLost(Entity enemy) { return Of<EnemyInfo>(enemy).maxHealth - Of<EnemyInfo>(enemy).health; }
    static int Statistic(Entity tower) { return Of<TowerStatisticComponent>(tower).totalDamage; }
    static std::vector<Entity> Bullets() { return World::Get().Query<FollowBullet>().Entities(); }
};

}  // namespace hexward
