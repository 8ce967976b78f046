// The hub through which the systems, services and screens notify each other. Its subjects outlive every scene.
#pragma once

#include "engine/reactive/Subject.h"
#include "game/model/Records.h"

namespace hexward {

struct GameEvents {
    static ReplayingSubject<CostMaps>& tileMap;   // The cost maps, whenever the walkable cells change.
    static Subject<Tower>& mouseClickChooseTile;  // A placement was accepted.
    static Subject<Entity>& selectTower;
    static Subject<Empty>& unselectTower;
    static Subject<Vec3>& meshDeform;  // Where the background should ripple.
    static Subject<int>& updateMap;    // A tower was sold. The value means nothing.
    static Subject<bool>& muteState;
    static Subject<int>& addMoney;         // A change of the balance: the only way to earn or spend.
    static Subject<int>& money;            // The new balance.
    static Subject<int>& life;             // The lives left.
    static Subject<Vec3>& enemyFinishMap;  // An enemy reached an end portal here.
    static Subject<WaveDTO>& wave;
    static Subject<bool>& breakFreeTime;  // The player skips the free time. The value means nothing.
    static Subject<DestroyEnemyDTO>& destroyEnemy;
    static Subject<DeleteTowerDTO>& deleteTower;
    static Subject<TowerDealtDamageDTO>& towerTotalDealtDamage;
    static Subject<int>& playerLevelUp;  // The new player level.
    static Subject<TowerUnlockLevel>& towerUnlockLevel;
    static Subject<TowerUpgrade>& levelUp;
    static Subject<TowerUpgrade>& createTower;
    static Subject<ChangeZoneDTO>& changeZone;
    static Subject<PrefabType>& isPrefabsLoaded;        // That template was registered.
    static ValueSubject<bool>& isGameLoaded;            // The portals are open and the cost maps are out.
    static ValueSubject<bool>& isTileMapGameGenerated;  // The tiles are painted. It never goes back to false.
    static ReplayingSubject<bool>& showAds;
};

// What the entity systems ask the presentation and the weapon controllers to do.
struct GameEffectsEvents {
    static Subject<hexward::FXEffect>& FXEffect;
    static Subject<MuzzleDTO>& muzzle;
    static Subject<HitEnemyEffectDTO>& hitEnemy;
    static Subject<DestroyEnemyEffectDTO>& destroyEnemy;
    static Subject<LaserEffect>& laser;
    static Subject<BaseEffectDTO>& flame;
    static Subject<BaseEffectDTO>& bolt;
    static Subject<BaseEffectDTO>& freeze;
    static Subject<WormHoleEffectDTO>& wormHole;
    static Subject<CameraShake>& cameraShake;
    static Subject<ImpulseEffect>& impulse;
    static Subject<BulletExplosionEffect>& cannon;
};

}  // namespace hexward
