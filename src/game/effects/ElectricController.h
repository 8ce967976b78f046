// The energy tower's shot, and one of its bolts: a bolt holds an enemy still, and hurts it on letting go.
#pragma once

#include "engine/core/AppStatic.h"
#include "game/effects/VFXSleep.h"
#include "game/model/Records.h"

#include <map>
#include <vector>

namespace hexward {

class ElectricController : public VFXSleep {
public:
    // The control points of the bolt's path.
    Ref<SceneObject> Pos1, Pos2, Pos3, Pos4;

    // Seizes as many enemies of the zone as the tower has places left for.
    static void HandleEffect(const BaseEffectDTO& boltEffect);
    // Lets a sold tower's enemies go unharmed.
    static void OnDeleteTower(const DeleteTowerDTO& towerDTO);
    // Cancels every release, at the end of the level.
    static void UnsubscribeAll();

    void SetPositions(Vec3 start, Vec3 end);
    // Far brighter than the colour given, as lightning is.
    void SetColor(Color color);

private:
    // An enemy keeps its place until the hold is over, even when it dies before.
    struct EnemyAttack {
        Entity enemy;
        // Null once the enemy is killed: from then on the bolt may be serving another shot.
        Ref<ElectricController> electricController;
        Subscription subscription;
    };

    void Load(const Fields& fields) override;

    static EnemyAttack Seize(const BaseEffectDTO& shot, const TowerInfo& towerInfo, int holdMs, Entity enemy);
    static void Release(Entity tower, const TowerInfo& towerInfo, Entity enemy);
    static void SwitchOff(EnemyAttack& attack);
    static void LetGo(EnemyAttack& attack);
    static EnemyAttack* FindAttack(Entity tower, Entity enemy);

    static inline std::map<Entity, std::vector<EnemyAttack>>& boltManager = AppStatic();
};

}  // namespace hexward
