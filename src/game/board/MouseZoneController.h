// The placement cursor: it carries a tower over the board, shows whether a cell will take it, and sets it down.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/scene/HexMap.h"
#include "engine/scene/Template.h"
#include "game/model/Records.h"

#include <optional>

namespace hexward {

class SpriteRenderer;
struct Pointer;

class MouseZoneController : public Behaviour {
public:
    // A finger would hide the tower, so the cursor stands this far above it, in world units.
    static constexpr float kTouchOffset = 0.75f;

    static inline TowerType& towerType = AppStatic();
    // The live cursor.
    static inline Ref<SceneObject>& mouseArea = AppStatic();

    // Creates a cursor for that type, and sets `towerType` and `mouseArea`.
    static void BeginPlacement(TowerType type);
    // The press on a tower that is for sale: clears the selection, and begins a placement unless one is under way.
    static bool PickUp(TowerType type);
    static bool isCreatingTowerPhase() { return mouseArea && !mouseArea->IsDestroyed(); }

    // Whether, with that cell built on, every start portal would keep a way to every end portal, and every enemy would
    // still arrive.
    static bool PathIsPossible(Cell cell, const CostMaps& maps);
    // Whether a tower would leave some enemy under way that has a way to its end portal on `maps` with none on
    // `walled`, the same maps with the tower. It would walk to and fro where it is for ever.
    static bool ShutsInAnEnemy(const CostMaps& maps, const CostMaps& walled);

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool Commits(const Pointer& pointer);
    bool IsCandidate(Cell cell) const;
    bool KeepsPathsOpen(Cell cell);
    void ShowAccepted(Cell cell);
    void ShowRefused();
    void Tint(Color color);
    void Place(Cell cell);
    void Dismiss();

    Ref<SceneObject> circleZoneTransform;
    Ref<SpriteRenderer> circleZone;
    Ref<SpriteRenderer> aimHorizontally;
    Ref<SpriteRenderer> aimVertically;
    // Marks the cell as built on.
    TilePtr tower;
    Color acceptedColor;
    Color refusedColor;

    Ref<HexMap> tileMap;
    Template highlight;
    Ref<SceneObject> neon;
    CostMaps maps;
    // The cell that `pathPossible` and `walled` are about.
    std::optional<Cell> last;
    bool pathPossible = false;
    // The maps with a tower on that cell.
    CostMaps walled;
    bool pressIsOnDialog = false;
};

}  // namespace hexward
