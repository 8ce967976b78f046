// The tower sheet: it slides up with a card for every tower of the catalogue, and answers with the one picked up.
#pragma once

#include "engine/scene/Template.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/ResizeController.h"
#include "game/dialogs/TowerDialogResult.h"
#include "game/services/TowersData.h"

#include <vector>

namespace hexward {

class TankStudioController : public DialogBase<TowerDialogResult> {
public:
    // Each card's object takes its type's name.
    void GenerateTowers(const std::vector<TowersData>& towers);

private:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void FitToCards(std::size_t count);

    Ref<UiRect> contentScroll;
    Ref<ResizeController> resizeController;
    Template towerButtonPrefab;
};

}  // namespace hexward
