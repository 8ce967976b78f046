// The panel of the selected tower, which slides up over the tower bar. It keeps `Game::selectedTower`.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/scene/Template.h"
#include "game/hud/PowerButton.h"
#include "game/hud/TowerBlockUpgradeButton.h"
#include "game/hud/TowerInfoUI.h"

namespace hexward {

class TowerInfoController : public Behaviour {
public:
    // Asks whether to sell that tower.
    static inline Subject<Entity>& showDeleteDialog = AppStatic();

    // Whether, with the tower on that cell sold, every start portal would keep a way to every end portal and every
    // enemy would still arrive. Selling one can open a pocket beside a start, as building one can close it off.
    static bool CanBeSold(Cell cell);

private:
    // How far below its place the hidden panel rests.
    static constexpr float COMPONENT_HEIGHT = 400;

    void Load(const Fields& fields) override;
    // It slides in from below the screen.
    bool BringsIntoView() const override { return true; }
    std::optional<Vec2> PlaceInView() const override { return Vec2{0}; }
    void Start() override;
    void OnDestroy() override;

    void OnSelectTank(Entity tower);
    void OnUnselect();
    void OnClose();
    void OnDelete();
    void OnLevelUp();
    void OnCompleatLevelUp();
    void SetUpgradeButtonState(const TowerInfo& info);
    void SlideTo(float y);
    void ShowMark(Vec3 position);
    void RemoveMark();

    Ref<Button> close;
    Ref<Button> deleteButton;
    Ref<TowerInfoUI> towerInfoUI;
    Ref<PowerButton> powerButton;
    Ref<TowerBlockUpgradeButton> blockUpgradeButton;

    Template selectionMark;
    Ref<SceneObject> neon;
};

}  // namespace hexward
