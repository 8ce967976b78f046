/*
 * Reacts to the level's events. Start wires the subscriptions, and one mouseClickChooseTile event
 * feeds two of them: the cost maps are worked out again and published, and the tower is paid for,
 * built and announced. Each tower built goes into allEntities, from which OnDestroy removes them
 * from the World when the level ends. A tower's zone shape is shared between its Collider and the
 * list in Utilities::colliders.
 */
#include "game/app/GameController.h"

#include "engine/core/Clock.h"
#include "engine/ecs/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/board/Utils.h"
#include "game/dialogs/DialogService.h"
#include "game/effects/ElectricController.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/services/LoadPrefabSystem.h"
#include "game/services/SoundController.h"
#include "game/services/TowerService.h"
#include "game/towers/LevelUpUtilities.h"

namespace hexward {

void GameController::Load(const Fields& fields) {
    fields.Require("meshDeform", meshDeform);
}

void GameController::Start() {
    Clock::Get().targetFrameRate = Game::kTargetFrameRate;
    GameEvents::mouseClickChooseTile.Subscribe(*this, OnSelectTile);
    GameEvents::mouseClickChooseTile.Subscribe(*this, [this](const Tower& tower) { OnCreateTank(tower); });
    GameEvents::updateMap.Subscribe(*this, OnUpdateMap);
    const auto isEnergy = [](const DeleteTowerDTO& sold) { return sold.towerType == TowerType::ENERGY; };
    GameEvents::deleteTower.Where(isEnergy).Subscribe(*this, ElectricController::OnDeleteTower);
    meshDeform->SetActive(Game::IsOn(GameSetting::MESH_DEFORM));
}

void GameController::Update() {
    // With a dialog already open, Escape does not stack the stop dialog on top of it.
    if (Input::Get().EscapeWentDown() && !Game::dialogService->isSomeDialogOpen()) Run(*this, Pause());
}

void GameController::OnDestroy() {
    for (const Entity tower : allEntities) World::Get().Destroy(tower);
}

// Waits for the player's answer without blocking the frame. An answer other than the two below
// loads no scene.
Task<> GameController::Pause() {
    const auto answer = co_await Game::dialogService->OpenStopGame(Game::canvasDialog->Object());
    if (answer == "EXIT") Scenes::Get().Load("Menu");
    if (answer == "RESTART") Scenes::Get().Load("Level");
}

void GameController::OnSelectTile(const Tower&) {
    GameEvents::tileMap.Publish(Utils::MapCalculateCost());
}

void GameController::OnUpdateMap(int) {
    GameEvents::tileMap.Publish(Utils::MapCalculateCost());
}

void GameController::OnCreateTank(const Tower& tower) {
    const int price = TowerService::GetTower(tower.towerType).price;
    // The price travels as a negative sum: a tower that costs 50 publishes -50.
    GameEvents::addMoney.Publish(-price);

    World& world = Game::Entities();
    const Entity entity = world.Instantiate(LoadPrefabSystem::GetPrefab(tower.towerType));
    // Drops the towers that no longer exist, so the list does not grow with each sale and rebuild.
    std::erase_if(allEntities, [&](Entity built) { return !world.Exists(built); });
    allEntities.push_back(entity);
    NewSphereCollider(entity);
    world.Add(entity, LocalTransform{.position = tower.position});
    world.Get<TowerInfo>(entity).moneyValue = price;
    // A copy, so the event at the end carries the type and level as they stood before SetZone and
    // the selectTower subscribers ran.
    const TowerInfo info = world.Get<TowerInfo>(entity);

    LevelUpUtilities::SetZone(entity, TowerService::GetTowerZone(tower.towerType, 1));
    GameEvents::selectTower.Publish(entity);
    SoundController::Instance().Play("create_tower");
    GameEvents::createTower.Publish({entity, info.towerType, info.level, LevelUpState::COMPLEAT});
}

void GameController::NewSphereCollider(Entity tower) {
    const auto shape = std::make_shared<SphereShape>(SphereShape{.filter = LayerFilter(Game::Towers, Game::Enemies)});
    // A shape that only the list still holds was a sold tower's.
    std::erase_if(Utilities::colliders, [](const auto& kept) { return kept.use_count() <= 1; });
    // The list and the tower's Collider now both hold the shape. When the Collider goes, the count
    // falls to 1 and the next call drops it.
    Utilities::colliders.push_back(shape);
    Game::Entities().Add(tower, Collider{shape});
}

}  // namespace hexward
