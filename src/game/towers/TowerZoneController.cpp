/*
 * Moves and sizes one circle in answer to three game events. Selecting a tower stores it, puts the
 * circle on it and makes it visible. Unselecting only sets the alpha to 0, so the stored tower
 * stays and its zone changes still resize the hidden circle.
 */
#include "game/towers/TowerZoneController.h"

#include "engine/ecs/World.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/physics/Bodies.h"
#include "engine/scene/Fields.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"

namespace hexward {
namespace {

constexpr float kShownAlpha = 0.2f;

}  // namespace

void TowerZoneController::Load(const Fields& fields) {
    fields.Require("effect", effect);
}

void TowerZoneController::Start() {
    GameEvents::changeZone.Subscribe(*this, [this](const ChangeZoneDTO& zone) {
        if (zone.tower.index == selectedTower.index) Resize(zone.radius);
    });
    GameEvents::selectTower.Subscribe(*this, [this](Entity tower) { Show(tower); });
    GameEvents::unselectTower.Subscribe(*this, [this](Empty) { effect->SetFloat("Alpha", 0); });
}

void TowerZoneController::Show(Entity tower) {
    World& world = Game::Entities();
    selectedTower = tower;
    Object().SetWorldPosition(world.Get<LocalTransform>(tower).position);
    effect->SetFloat("Alpha", kShownAlpha);
    effect->Restart();
    Resize(world.Get<Collider>(tower).shape->radius);
}

void TowerZoneController::Resize(float radius) {
    // The radius is doubled because the circle is one unit across at scale 1: a radius of 3 gives
    // a scale of 6.
    Object().scale = {2 * radius, 2 * radius, 1};
}

}  // namespace hexward
