// The tower bar: a button for each of the tower types chosen last, and the way to all the others.
#pragma once

#include "engine/reactive/Task.h"
#include "engine/scene/Template.h"
#include "game/model/Enums.h"

#include <vector>

namespace hexward {

class MainMenuController : public Behaviour {
public:
    // Makes it the newest type on the bar, in place of the oldest unless it was there already.
    void UpdateLastSelectedTower(TowerType type);
    void OnMoreTowers();

private:
    void Load(const Fields& fields) override;
    std::string Unusable() const override;
    const SceneObject* FillsWithControls() const override { return towerContainer.Get(); }
    void Start() override;
    void Refresh();
    Task<> ChooseFromSheet();

    Template tower;
    Ref<SceneObject> towerContainer;
    // Oldest first.
    std::vector<TowerType> LastSelectedTowers;
};

}  // namespace hexward
