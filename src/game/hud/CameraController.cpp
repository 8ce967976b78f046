/*
 * Once the board is generated, works out from its bounds and the pixel margins how large the view
 * must be and where its centre lies. The result is kept in `originalPosition`, which each shake
 * frame offsets from and returns to. Other systems that depend on the edges of the view get the
 * camera after it is fitted.
 */
#include "game/hud/CameraController.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/HexMap.h"
#include "engine/ui/Canvas.h"
#include "game/effects/Laser.h"
#include "game/hud/BoardBounds.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/towers/BulletMovementSystem.h"

#include <algorithm>

namespace hexward {
namespace {

// However flat the window, the margins leave the board this share of its height.
constexpr float kLeastBoardShare = 0.1f;

}  // namespace

void CameraController::Load(const Fields& fields) {
    fields.Read("upPaddingInPixels", upPaddingInPixels);
    fields.Read("downPaddingInPixels", downPaddingInPixels);
    fields.Read("sidePaddingInPixels", sidePaddingInPixels);
}

void CameraController::Start() {
    originalPosition = Object().position;
    GameEvents::isTileMapGameGenerated.WhereEquals(true).Subscribe(*this, [this](bool) { Fit(); });
    GameEffectsEvents::cameraShake.Subscribe(*this, [this](CameraShake shake) { Run(*this, Shake(shake)); });
}

void CameraController::Fit() {
    const auto board = BoardBounds::Of(*Game::tileMap.game);
    if (!board) return;

    const Vec2 screen = Screen::Get().Size();
    downPaddingInPixels += Canvas::ScaleFactor() * Game::mainMenu->Height();
    const float below = downPaddingInPixels / screen.y;
    // The height that the safe area lacks counts as part of the upper margin.
    const float above = (upPaddingInPixels + screen.y - Screen::Get().safeArea.height) / screen.y;
    // The board fills what the margins leave: 6 units high, with 0.15 below and 0.1 above, it
    // needs a view of 6 / 0.75 = 8.
    const float viewHeight = (board->max.y - board->min.y) / std::max(1 - below - above, kLeastBoardShare);
    const float halfWidth = (board->max.x - board->min.x) / 2;
    const float sizeForWidth = halfWidth * screen.y / screen.x * (1 + sidePaddingInPixels / screen.x);

    originalPosition.x = board->min.x + halfWidth;
    // The view's bottom edge lies the lower margin beneath the board, and its centre half a view
    // above that. With the board's bottom at -3, that is -3 - 1.2 + 4 = -0.2.
    originalPosition.y = board->min.y - below * viewHeight + viewHeight / 2;
    Object().position = originalPosition;

    Camera& camera = Object().Get<Camera>();
    // The size is half the view's height, and the more demanding direction decides it.
    camera.orthographicSize = std::max(viewHeight / 2, sizeForWidth);
    // Both calls must follow the new position and size, or they would work from the old view.
    Laser::SetScreenPoints(camera);
    BulletMovementSystem::SetScreenCorners(camera);
}

Task<> CameraController::Shake(CameraShake shake) {
    for (float elapsed = 0; elapsed < shake.durationSeconds;) {
        const float dt = Clock::Get().DeltaTime();
        // A paused game holds still, instead of trembling for as long as the pause lasts.
        if (dt > 0)
            Object().position = originalPosition + Vec3{jitter.Range(-1, 1), jitter.Range(-1, 1), 0} * shake.magnitude;
        elapsed += dt;
        co_await NextFrame();
    }
    // Takes away the last random offset.
    Object().position = originalPosition;
}

}  // namespace hexward
