/*
 * Moves the cursor with the pointer and judges the cell under it in each Update. A cell passes two
 * gates: IsCandidate looks only at the tile and the portals, and KeepsPathsOpen tries a tower on
 * copies of the cost maps. The maps come from the tileMap event, and the costly part of the
 * verdict is kept until the cell or the maps change. A commit ends in Place, whose event has the
 * tower built, or in Dismiss, which costs the player nothing.
 */
#include "game/board/MouseZoneController.h"

#include "engine/ecs/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvases.h"
#include "game/board/Grid.h"
#include "game/board/Utils.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/LevelTemplate.h"
#include "game/services/TowerService.h"

#include <algorithm>

namespace hexward {
namespace {

const LevelTemplate kHighlight("neon");

constexpr Vec3 kOutOfSight{-1000, -1000, 0};

// Gives one walled copy per map in the same order, so an end portal's index fits both lists.
CostMaps WithTowerOn(Cell cell, const CostMaps& maps) {
    CostMaps walled;
    walled.reserve(maps.size());
    for (const CostMap& map : maps) walled.push_back(Utils::WithWall(map, Utils::FindPoint(Vec3{cell, 0}, map)));
    return walled;
}

// Whether an enemy that walks on from that cell could not reach the map's end portal. On a tower's cell, it steps on to
// any of its neighbours.
bool HasNoWayOn(Cell cell, const CostMap& map) {
    const Point point = Utils::FindPoint(Vec3{cell, 0}, map);
    // A cell that is not on the map counts as having a way on, so it never refuses a tower.
    if (point == Point::kNull) return false;
    const auto isCutOff = [&map](Point at) {
        // A neighbour may lie outside the map, so Contains has to come first. Cells that are built
        // on do not count as cut off, since nobody can step there.
        return map.Contains(at.x, at.y) && map.At(at.x, at.y).empty && map.At(at.x, at.y).endCost < 0;
    };
    if (map.At(point.x, point.y).empty) return isCutOff(point);
    // One bad neighbour is enough: with end costs of 4, 5 and -1 around the tower, the enemy might
    // step to the -1.
    return std::ranges::any_of(Grid::NeighboursOf(point), isCutOff);
}

bool IsAmong(Cell cell, const std::vector<TileBasePosition>& tiles) {
    return std::ranges::find(tiles, Vec3{cell, 0}, &TileBasePosition::CellPosition) != tiles.end();
}

}  // namespace

void MouseZoneController::BeginPlacement(TowerType type) {
    // Set before the cursor exists, because its Start reads the type to size the zone.
    towerType = type;
    // It waits unseen for its first look at the pointer.
    mouseArea = Game::mouseZone.InstantiateAt(kOutOfSight);
}

bool MouseZoneController::PickUp(TowerType type) {
    GameEvents::unselectTower.Publish(Empty::_);
    if (isCreatingTowerPhase()) return false;
    BeginPlacement(type);
    return true;
}

// Makes the same test of the paths as KeepsPathsOpen, but keeps nothing and stops at the first map
// that fails. Enemies already under way are left to ShutsInAnEnemy.
bool MouseZoneController::PathIsPossible(Cell cell, const CostMaps& maps) {
    return std::ranges::all_of(maps, [cell](const CostMap& map) {
        return Utils::LetsEveryEnemyArrive(Utils::WithWall(map, Utils::FindPoint(Vec3{cell, 0}, map)));
    });
}

bool MouseZoneController::ShutsInAnEnemy(const CostMaps& maps, const CostMaps& walled) {
    for (auto [enemy, info, transform, path] : Game::Entities().Query<EnemyInfo, LocalTransform, PathFollow>()) {
        const auto portal = static_cast<std::size_t>(info.endPortalIndex);
        // Skips an enemy whose portal has no map. With two maps, only the indexes 0 and 1 go on.
        if (info.endPortalIndex < 0 || portal >= maps.size() || portal >= walled.size()) continue;
        // It takes its next step from the cell that it is walking to, or else from the one where it stands.
        const Cell next = HexMap::WorldToCell(path.end ? transform.position : path.point);
        // Only a change for the worse counts. An end cost that goes from 3 to -1 refuses the
        // tower, while one that was -1 already does not.
        if (HasNoWayOn(next, walled[portal]) && !HasNoWayOn(next, maps[portal])) return true;
    }
    return false;
}

void MouseZoneController::Load(const Fields& fields) {
    fields.Require("circleZoneTransform", circleZoneTransform);
    fields.Require("circleZone", circleZone);
    fields.Require("aimHorizontally", aimHorizontally);
    fields.Require("aimVertically", aimVertically);
    fields.Require("tower", tower);
    fields.Require("acceptedColor", acceptedColor);
    fields.Require("refusedColor", refusedColor);
}

void MouseZoneController::Start() {
    tileMap = Game::tileMap.game;
    highlight = kHighlight.Load();
    GameEvents::tileMap.Subscribe(*this, [this](const CostMaps& published) {
        maps = published;
        // The old verdict was about another board.
        last.reset();
    });

    const float diameter = 2 * TowerService::GetTower(towerType).zoneRadius;
    circleZoneTransform->scale = Vec3{diameter};
    // The circle's scale is replaced, but the aims are multiplied, so their own size counts as a
    // factor. A radius of 1.5 makes the diameter 3, and an aim 1 long becomes 3 long with its
    // thickness unchanged.
    aimHorizontally->size.x *= diameter;
    aimVertically->size.y *= diameter;
}

void MouseZoneController::Update() {
    if (!isCreatingTowerPhase() || !Game::tileMap.isTileMapLoaded) return;
    const Pointer& pointer = Input::Get().GetPointer();
    // Without a finger on the screen the cursor stays where it was. The frame of the lift goes
    // through, as that is when a touch commits.
    if (pointer.isTouch && !pointer.held && !pointer.wentUp) return;

    const Vec3 pointed = Camera::Current().ScreenToWorld(pointer.position);
    // The cell is taken from the shifted place, not from under the finger: a touch at height 2
    // aims at 2.75.
    Object().position = {pointed.x, pointed.y + (pointer.isTouch ? kTouchOffset : 0), 0};
    const Cell cell = HexMap::WorldToCell(Object().position);
    // Asked in every frame that gets here, before the cell is judged, because it also notes
    // whether a press began on a dialog.
    const bool commits = Commits(pointer);

    if (!IsCandidate(cell)) {
        ShowRefused();
        // Letting go over a cell that can never take the tower gives up the placement. Nothing has
        // been paid yet.
        if (commits) Dismiss();
    } else if (!KeepsPathsOpen(cell)) {
        // A near miss: the player keeps the tower for another try.
        ShowRefused();
    } else {
        ShowAccepted(cell);
        if (commits) Place(cell);
    }
}

void MouseZoneController::OnDestroy() {
    // The highlight is an object of its own, and exists only if some cell was accepted.
    if (neon) neon->Destroy();
}

// A dialog can come up while a tower is carried. Answering it must not build on the cell behind its button.
bool MouseZoneController::Commits(const Pointer& pointer) {
    if (pointer.wentDown) {
        const SceneObject* hit = Canvases::Get().HitAt(pointer.position);
        pressIsOnDialog = hit && hit->FindUpwards<Canvas>() == Game::canvasDialog.Get();
    }
    // A mouse sets the tower down on the press, a touch on the release. The note from the press
    // lasts until the next one, so a touch that began on a dialog builds nothing wherever it ends.
    return !pressIsOnDialog && (pointer.isTouch ? pointer.wentUp : pointer.wentDown);
}

bool MouseZoneController::IsCandidate(Cell cell) const {
    const Tile* tile = tileMap->GetTile(cell);
    return tile && tile->name == TileName::kEmpty && !IsAmong(cell, Game::endTiles) && !IsAmong(cell, Game::startTiles);
}

bool MouseZoneController::KeepsPathsOpen(Cell cell) {
    // After a reset, last is empty and differs from every cell, so new maps force a new verdict
    // even if the cursor has not moved.
    if (last != cell) {
        last = cell;
        walled = WithTowerOn(cell, maps);
        pathPossible = std::ranges::all_of(walled, Utils::LetsEveryEnemyArrive);
    }
    // The enemies walk on while the cell is held.
    return pathPossible && !ShutsInAnEnemy(maps, walled);
}

void MouseZoneController::ShowAccepted(Cell cell) {
    Tint(acceptedColor);
    if (!neon) neon = highlight.InstantiateAt(kOutOfSight);
    neon->position = HexMap::CellToWorld(cell);
}

void MouseZoneController::ShowRefused() {
    Tint(refusedColor);
    // Moved away rather than destroyed, so the next accepted cell can use it again.
    if (neon) neon->position = kOutOfSight;
}

void MouseZoneController::Tint(Color color) {
    circleZone->color = color;
    aimHorizontally->color = color;
    aimVertically->color = color;
}

void MouseZoneController::Place(Cell cell) {
    // Ends the placement first, so subscribers to the event below no longer find one under way.
    Dismiss();
    // The tile has to change before the event, whose subscriber publishes new cost maps for the
    // board.
    tileMap->SetTile(cell, tower);
    GameEvents::mouseClickChooseTile.Publish({towerType, HexMap::CellToWorld(cell)});
}

void MouseZoneController::Dismiss() {
    Object().Destroy();
    mouseArea = nullptr;
}

}  // namespace hexward
