#include "game/towers/SelectTowerSystem.h"

#include "engine/ecs/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/HexMap.h"
#include "engine/ui/PointerRouter.h"
#include "game/board/MouseZoneController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"

namespace hexward {
namespace {

Entity TowerUnder(World& world, Vec2 screenPoint) {
    const Vec3 centre = HexMap::CellToWorld(HexMap::WorldToCell(Camera::Current().ScreenToWorld(screenPoint)));
    for (auto [tower, transform] : world.Query<LocalTransform>().With<TagTower>()) {
        // Against the squared distance, this reaches 0.447: just short of the next cell's centre.
        if (PlanarDistanceSquared(transform.position, centre) < Game::HALF_TILE_WIDTH) return tower;
    }
    return {};
}

}  // namespace

SelectTowerSystem::SelectTowerSystem() {
    GameEvents::isGameLoaded.Subscribe(*this, [this](bool loaded) { enabled = loaded; });
}

void SelectTowerSystem::Update(World& world, float) {
    const Pointer& pointer = Input::Get().GetPointer();
    // A press on a dialog or a control is meant for it, even where a tower stands behind it.
    if (!pointer.wentDown || PointerRouter::Get().WasPressCaught() || MouseZoneController::isCreatingTowerPhase())
        return;

    if (const Entity tower = TowerUnder(world, pointer.position)) {
        GameEvents::selectTower.Publish(tower);
    } else if (pointer.position.y > Game::menuHeightByScreen) {
        GameEvents::unselectTower.Publish(Empty::_);
    }
}

}  // namespace hexward
