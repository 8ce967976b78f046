/*
 * Builds the alerts for a new tower and for a new tower level, and opens them on the dialog
 * canvas. Both texts carry an image tag whose name is made from the tower's name and a level, and
 * Announce adds the title, button and animations they share. The alert runs under the scene's
 * lifetime and nobody waits for its answer.
 */
#include "game/dialogs/MessageService.h"

#include "engine/scene/Scenes.h"
#include "game/dialogs/DialogService.h"
#include "game/model/Game.h"

#include <fmt/core.h>

namespace hexward {
namespace {

void Announce(std::string description) {
    AlertConfig config{.title = "Unlocked",
                       .description = std::move(description),
                       .confirmText = "OK",
                       .showBackground = true,
                       .dialogWidth = 1100,
                       .dialogAnimation = {{AnimationType::ZOOM_IN, Ease::easeOutElastic, 1},
                                           {AnimationType::ZOOM_OUT, Ease::easeInOutQuint, 0.5f}}};
    Run(Scenes::Get().SceneLifetime(),
        Game::dialogService->OpenAlert(Game::canvasDialog->Object(), std::move(config), false));
}

}  // namespace

void MessageService::UnlockedNewTower(TowerType tower) {
    Announce(fmt::format(R"(<br><br> You unlocked new TOWER <br><br><br>)"
                         R"(<img src="{0}_1" height="300" resources="Sprites/"> <br><br><br>{0})",
                         NameOf(tower)));
}

// For level 2 of a tower named X the image is X_2, looked up as Sprites/X_2. Without the resources
// attribute ImageTag would look in Sprites/Tutorial/.
void MessageService::UnlockedNewTowerLevel(TowerType tower, int level) {
    Announce(fmt::format(R"(<br><br> You unlocked new {0} level<br><br><br>)"
                         R"(<img src="{0}_{1}" height="300" resources="Sprites/"> <br><br><br>LEVEL {1})",
                         NameOf(tower), level));
}

}  // namespace hexward
