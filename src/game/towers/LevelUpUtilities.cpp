/*
 * Holds the timed part of an upgrade and the changes to a tower's look and zone. EndOfDuration
 * hides the tower under an overlay and starts a timer; when it fires, the subscriber to the
 * returned stream restores the sprite and writes the values, and only then is the completion sent
 * to everyone else.
 */
#include "game/towers/LevelUpUtilities.h"

#include "engine/ecs/World.h"
#include "engine/graphics/EntityGraphics.h"
#include "engine/physics/Bodies.h"
#include "engine/reactive/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/LevelTemplate.h"
#include "game/services/OfferLook.h"
#include "game/services/TowerService.h"
#include "game/towers/UpgradeTowerEffect.h"

#include <stdexcept>

namespace hexward {
namespace {

const LevelTemplate kUpgradeOverlay("UPGRADE_TOWER");

constexpr Color kHidden{0, 0, 0, 0};
constexpr Color kShown{1, 1, 1, 1};

// Every tower has a shape of its own, so it can be changed in place.
SphereShape& ZoneOf(Entity tower) {
    return *Game::Entities().Get<Collider>(tower).shape;
}

struct RunningUpgrade {
    TowerUpgrade towerUp;
    int durationMs = 0;
    Subject<int> tmpSubject;
    Ref<SceneObject> upgradeAnimation;

    void Expire() {
        if (upgradeAnimation) upgradeAnimation->Destroy();
        // With the tower or the game scene gone, the stream ends without a value, so no subscriber
        // writes to an entity that no longer exists.
        if (!Game::isGameScene || !Game::Entities().Exists(towerUp.entity)) return tmpSubject.Complete();

        // Comes before the completion, so that whoever hears of that finds the new weapon values
        // in place.
        tmpSubject.Publish(durationMs);
        tmpSubject.Complete();
        towerUp.state = LevelUpState::COMPLEAT;
        GameEvents::levelUp.Publish(towerUp);
    }
};

}  // namespace

Stream<int> LevelUpUtilities::EndOfDuration(const TowerUpgrade& towerUp) {
    const auto upgrade = std::make_shared<RunningUpgrade>();
    upgrade->towerUp = towerUp;
    upgrade->durationMs = TowerService::GetLevelDurationMs(towerUp.towerType, towerUp.level);
    upgrade->upgradeAnimation = StartUpgradeAnimation(towerUp);
    // The callback shares ownership of the upgrade, which keeps the subject and the overlay
    // reference alive after this method returns.
    After(Scenes::Get().SceneLifetime(), Milliseconds(upgrade->durationMs), [upgrade] { upgrade->Expire(); });
    return upgrade->tmpSubject;
}

SceneObject& LevelUpUtilities::StartUpgradeAnimation(const TowerUpgrade& towerUp) {
    World& world = Game::Entities();
    world.Get<EntitySprite>(towerUp.entity).color = kHidden;
    const Vec3 position = world.Get<LocalTransform>(towerUp.entity).position;
    SceneObject& overlay = kUpgradeOverlay.Load().InstantiateAt(position);
    overlay.Get<UpgradeTowerEffect>().StartAnimation(towerUp);
    return overlay;
}

Sprite LevelUpUtilities::LoadLevelSprite(TowerType type, int level) {
    return TowerSprite(TowerService::GetLevelSprite(type, level));
}

void LevelUpUtilities::UpdateSprite(const TowerUpgrade& towerUp, int level) {
    const Sprite sprite = LoadLevelSprite(towerUp.towerType, level);
    // Checked before the entity is touched, so a missing picture never replaces the old one.
    if (!sprite) throw std::runtime_error("Sprite not found");
    EntitySprite& shown = Game::Entities().Get<EntitySprite>(towerUp.entity);
    shown.color = kShown;
    shown.sprite = sprite;
}

void LevelUpUtilities::SetZone(Entity tower, float radius) {
    ZoneOf(tower).radius = radius;
    GameEvents::changeZone.Publish({tower, radius});
}

void LevelUpUtilities::IncreaseZone(Entity tower, float value) {
    // Listeners get the total and not the step: 1.5 raised by 0.25 is announced as 1.75.
    SetZone(tower, ZoneOf(tower).radius + value);
}

}  // namespace hexward
