#include "game/hud/MainMenuController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/dialogs/DialogService.h"
#include "game/hud/TowerButton.h"
#include "game/model/Game.h"
#include "game/services/TowerService.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr std::size_t kPlaces = 3;

}  // namespace

void MainMenuController::Load(const Fields& fields) {
    fields.RequireMaking<TowerButton>("tower", tower);
    fields.Require("towerContainer", towerContainer);
    // The tower buttons are laid out in it, and without one they would lie over the whole bar.
    towerContainer->Get<UiRect>();
}

std::string MainMenuController::Unusable() const {
    // The buttons that it will hold are pressed where it lies.
    const std::string problem = WhyNotPressable(*towerContainer, "the place of the tower buttons");
    if (!problem.empty()) Scenes::FailWhereUsed(*towerContainer, problem);
    return {};
}

// The catalogue's first tower counts as the newest, and so stays on the bar the longest.
void MainMenuController::Start() {
    const auto& catalogue = TowerService::GetTowers();
    for (std::size_t i = std::min(kPlaces, catalogue.size()); i-- > 0;) {
        LastSelectedTowers.push_back(catalogue[i].GetTowerType());
    }
    Refresh();
}

void MainMenuController::UpdateLastSelectedTower(TowerType type) {
    const bool wasThere = std::erase(LastSelectedTowers, type) > 0;
    LastSelectedTowers.push_back(type);
    if (!wasThere) LastSelectedTowers.erase(LastSelectedTowers.begin());
    Refresh();
}

void MainMenuController::Refresh() {
    towerContainer->DestroyChildren();
    for (const TowerType type : LastSelectedTowers) {
        SceneObject& button = tower.Instantiate(*towerContainer);
        try {
            button.Get<TowerButton>().Initialize(type);
        } catch (const std::exception& failure) {
            // Left on the bar, it would offer a tower at no price.
            button.Destroy();
            LogFailure("Filling the tower bar", failure);
        }
    }
}

void MainMenuController::OnMoreTowers() {
    Run(*this, ChooseFromSheet());
}

Task<> MainMenuController::ChooseFromSheet() {
    const auto chosen = co_await Game::dialogService->OpenTankStudio(Game::canvasDialog->Object());
    if (chosen) UpdateLastSelectedTower(chosen->Tower);
}

}  // namespace hexward
