/*
 * Subscribes to the effect events when the level starts, and routes each to a named effect, a
 * pooled controller or a laser line. The handlers find the pools through FXManager's instance,
 * which therefore has to exist before the first event arrives. Lasers differ from the rest: their
 * lines are looked up by tower and side, so a later event for the same beam moves its line. On
 * destruction, state that the weapon classes and Utilities hold outside any object is cleared as
 * well.
 */
#include "game/effects/VFXController.h"

#include "engine/ecs/World.h"
#include "game/effects/CannonExplosionController.h"
#include "game/effects/ElectricController.h"
#include "game/effects/FXManager.h"
#include "game/effects/FlameController.h"
#include "game/effects/FreezeController.h"
#include "game/effects/ImpulseController.h"
#include "game/effects/Laser.h"
#include "game/effects/LaserLine.h"
#include "game/effects/WormHoleController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/SoundController.h"
#include "game/services/Utilities.h"

#include <algorithm>
#include <functional>

namespace hexward {
namespace {

constexpr float kDefaultLaserWidth = 0.15f;

// Types other than these two are ignored.
void VFXEffect(const FXEffect& record) {
    if (record.effectType == EffectType::HIT_ENEMY_ELECTRIC_EXPLOSION) {
        // The set-up refers to the record without copying it, so it has to run before this call
        // ends.
        const auto setUp = [&record](VisualEffect& effect) { effect.SetFloat("Radius", record.radius); };
        FXManager::Instance().CreateEffect("hit_enemy_electric_explosion", record.position, {setUp});
    } else if (record.effectType == EffectType::HEALTH_ENEMY_TITLE_HEALTH) {
        FXManager::Instance().CreateEffect("enemy_title_health", record.position);
    }
}

void OnCreateLaser(const LaserEffect& beam) {
    const Vec3 start = beam.towerPosition + DirectionOf(beam.enemy - beam.towerPosition) * beam.offset;
    // The exit is sought from the tower's centre, not from the offset start. Both lie on the same
    // ray, so the beam stays straight.
    const Vec3 end = Laser::GetScreenPoint(beam.towerPosition, beam.enemy);
    // A width of 0 stands for "not given".
    const float width = beam.laserWidth != 0 ? beam.laserWidth : kDefaultLaserWidth;
    LaserLine& line = FXManager::Instance().GetOrCreateLaser({beam.tower.index, beam.front});
    line.Show(start, end, width, Game::Entities().Has<DoubleLaserComponent>(beam.tower));
}

void OnDestroyLaser(const LaserEffect& beam) {
    // The event's own side is not looked at: one event hides both of the tower's lines.
    for (const bool front : {true, false}) FXManager::Instance().RemoveLaser({beam.tower.index, front});
}

// These take the event as it is, and fetch what they need from the pools themselves.
constexpr auto OnCreateFlame = FlameController::HandleEffect;
constexpr auto OnCreateFreeze = FreezeController::HandleEffect;
constexpr auto OnCreateBolt = ElectricController::HandleEffect;
constexpr auto OnBulletExplosion = CannonExplosionController::HandleEffect;

void OnCreateImpulse(const ImpulseEffect& record) {
    // The pool hands the instance over already in use, so StartEffect has to show it or give it
    // back.
    FXManager::Instance().GetImpulse().StartEffect(record);
}

void OnCreateWormHole(const WormHoleEffectDTO& record) {
    FXManager::Instance().GetWormHole().StartEffect(record);
}

Vec3 NearestEndPortal(Vec3 position) {
    const auto distance = [position](const TileBasePosition& tile) {
        return glm::distance(tile.WordPosition, position);
    };
    const auto nearest = std::ranges::min_element(Game::endTiles, {}, distance);
    // Without end tiles there is nothing to point at, and the effect appears at the origin.
    return nearest == Game::endTiles.end() ? Vec3{0} : nearest->WordPosition;
}

void OnEnemyFinishMap(Vec3 position) {
    const auto setUp = [](VisualEffect& effect) {
        // The instance still has the listener of its last showing.
        effect.DisposeAll();
        effect.outputEvent.Subscribe(effect, [](auto) { SoundController::Instance().PlayOne("enemy_finish_map"); });
    };
    FXManager::Instance().CreateEffect("life", NearestEndPortal(position), {setUp});
}

}  // namespace

void VFXController::Start() {
    // Has to come before the subscriptions, because the hit and death handlers use the optional
    // without checking it.
    enemyEffectService.emplace();

    using Events = GameEffectsEvents;
    Events::FXEffect.Subscribe(*this, VFXEffect);
    Events::laser.Subscribe(*this, OnCreateLaser);
    // A beam's ending event goes to OnCreateLaser too, which shows the line. The hiding has to
    // come second, or the line would stay visible.
    Events::laser.Where([](const LaserEffect& beam) { return !beam.isLaserActive; }).Subscribe(*this, OnDestroyLaser);
    Events::flame.Subscribe(*this, OnCreateFlame);
    Events::bolt.Subscribe(*this, OnCreateBolt);
    Events::impulse.Subscribe(*this, OnCreateImpulse);
    Events::freeze.Subscribe(*this, OnCreateFreeze);
    Events::wormHole.Subscribe(*this, OnCreateWormHole);
    Events::muzzle.Subscribe(*this, std::bind_front(&VFXController::OnCreateMuzzle, this));
    Events::hitEnemy.Subscribe(*this, std::bind_front(&VFXController::OnHitEnemy, this));
    Events::destroyEnemy.Subscribe(*this, std::bind_front(&VFXController::OnDestroyEnemy, this));
    Events::cannon.Subscribe(*this, OnBulletExplosion);
    GameEvents::enemyFinishMap.Subscribe(*this, OnEnemyFinishMap);
}

void VFXController::OnDestroy() {
    // These calls are made on the classes, not on an instance, so no controller's own end takes
    // care of them.
    BaseVFXFlameFreeze::UnsubscribeAll();
    ElectricController::UnsubscribeAll();
    Utilities::ClearBlobAssets();
    Utilities::colliders.clear();
}

}  // namespace hexward
