/*
 * Binds the subjects of the event hub to storage from AppStatic, so that publishers and
 * subscribers meet at one shared object without knowing each other. GameEvents carries the game's
 * state and requests, GameEffectsEvents what is to be shown or fired. A new event needs its
 * declaration in the header and a definition of the same type here, or its first use fails to
 * link.
 */
#include "game/model/GameEvents.h"

#include "engine/core/AppStatic.h"

namespace hexward {

ReplayingSubject<CostMaps>& GameEvents::tileMap = AppStatic();
Subject<Tower>& GameEvents::mouseClickChooseTile = AppStatic();
Subject<Entity>& GameEvents::selectTower = AppStatic();
Subject<Empty>& GameEvents::unselectTower = AppStatic();
Subject<Vec3>& GameEvents::meshDeform = AppStatic();
Subject<int>& GameEvents::updateMap = AppStatic();
Subject<bool>& GameEvents::muteState = AppStatic();
// Takes the difference, not the result: with a balance of 100, spending 30 is -30 here and 70 on
// `money`.
Subject<int>& GameEvents::addMoney = AppStatic();
Subject<int>& GameEvents::money = AppStatic();
Subject<int>& GameEvents::life = AppStatic();
Subject<Vec3>& GameEvents::enemyFinishMap = AppStatic();
Subject<WaveDTO>& GameEvents::wave = AppStatic();
Subject<bool>& GameEvents::breakFreeTime = AppStatic();
Subject<DestroyEnemyDTO>& GameEvents::destroyEnemy = AppStatic();
Subject<DeleteTowerDTO>& GameEvents::deleteTower = AppStatic();
Subject<TowerDealtDamageDTO>& GameEvents::towerTotalDealtDamage = AppStatic();
Subject<int>& GameEvents::playerLevelUp = AppStatic();
Subject<TowerUnlockLevel>& GameEvents::towerUnlockLevel = AppStatic();
Subject<TowerUpgrade>& GameEvents::levelUp = AppStatic();
Subject<TowerUpgrade>& GameEvents::createTower = AppStatic();
Subject<ChangeZoneDTO>& GameEvents::changeZone = AppStatic();
Subject<PrefabType>& GameEvents::isPrefabsLoaded = AppStatic();
// Starts as false, so there is a value to read before a level has published one.
ValueSubject<bool>& GameEvents::isGameLoaded = AppStatic(false);
ValueSubject<bool>& GameEvents::isTileMapGameGenerated = AppStatic(false);
ReplayingSubject<bool>& GameEvents::showAds = AppStatic();

// The argument names the record: the member of the same name hides it only inside the struct,
// which is why the header has to qualify it.
Subject<FXEffect>& GameEffectsEvents::FXEffect = AppStatic();
Subject<MuzzleDTO>& GameEffectsEvents::muzzle = AppStatic();
Subject<HitEnemyEffectDTO>& GameEffectsEvents::hitEnemy = AppStatic();
Subject<DestroyEnemyEffectDTO>& GameEffectsEvents::destroyEnemy = AppStatic();
Subject<LaserEffect>& GameEffectsEvents::laser = AppStatic();
// This subject and the next two carry the same record, which has no field for the kind of weapon:
// the choice of subject alone tells it.
Subject<BaseEffectDTO>& GameEffectsEvents::flame = AppStatic();
Subject<BaseEffectDTO>& GameEffectsEvents::bolt = AppStatic();
Subject<BaseEffectDTO>& GameEffectsEvents::freeze = AppStatic();
Subject<WormHoleEffectDTO>& GameEffectsEvents::wormHole = AppStatic();
Subject<CameraShake>& GameEffectsEvents::cameraShake = AppStatic();
Subject<ImpulseEffect>& GameEffectsEvents::impulse = AppStatic();
Subject<BulletExplosionEffect>& GameEffectsEvents::cannon = AppStatic();

}  // namespace hexward
