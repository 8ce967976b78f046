/*
 * When the board is generated, measures the room above it on the screen and moves the header to
 * the middle of that room.
 */
#include "game/hud/HeaderController.h"

#include "engine/scene/Camera.h"
#include "engine/scene/HexMap.h"
#include "engine/ui/Canvas.h"
#include "game/hud/BoardBounds.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"

namespace hexward {

void HeaderController::Start() {
    // Set here, so whatever reads it must run after this.
    Instance = this;
    rectTransform = Object().Get<UiRect>();
    GameEvents::isTileMapGameGenerated.WhereEquals(true).Subscribe(*this, [this](bool) { PlaceAboveBoard(); });
}

// The camera comes earlier in the scene, and so is already fitted.
void HeaderController::PlaceAboveBoard() {
    const auto board = BoardBounds::Of(*Game::tileMap.game);
    if (!board) return;

    const Screen& screen = Screen::Get();
    const float boardTop = Camera::Current().WorldToScreen({0, board->max.y, 0}).y;
    const float unsafeBand = (screen.Size().y - screen.safeArea.height) / Canvas::ScaleFactor();
    const float room = (screen.safeArea.height - boardTop) / Canvas::ScaleFactor();
    // In canvas units, downwards from the top: an unsafe band of 50, room of 100 and a header 60
    // high give -(50 + 20) = -70.
    rectTransform->anchoredPosition.y = -(unsafeBand + (room - rectTransform->Height()) / 2);
}

}  // namespace hexward
