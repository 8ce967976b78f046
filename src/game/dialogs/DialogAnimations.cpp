/*
 * Brings a dialog's panel on and off the screen with tweens. Both ways in begin with a zero-time
 * move to the starting place, whose completion starts the visible tween; that tween's completion
 * publishes on the subject.
 */
#include "game/dialogs/DialogAnimations.h"

#include "engine/ui/Canvas.h"
#include "game/model/Game.h"

namespace hexward::DialogAnimations {
namespace {

Callback Announcer(Subject<bool>& ended) {
    return [&ended] { ended.Publish(true); };
}

}  // namespace

Tween& PanelFromBottom(UiRect& panel, Animation animation, Subject<bool>& animationShowEnded) {
    CancelTweens(panel.Object());
    return TweenMove(panel, PositionHiddenBottom(panel), 0).OnComplete([&panel, animation, &animationShowEnded] {
        TweenMove(panel, {0, 0}, animation.time, animation.animationTween).OnComplete(Announcer(animationShowEnded));
    });
}

Tween& PanelZoomIn(UiRect& panel, Animation animation, Subject<bool>& animationShowEnded) {
    // Zero before the placing move, so that the panel does not show at full size until the zoom
    // starts.
    panel.Object().scale = Vec3{0};
    CancelTweens(panel.Object());
    return TweenMove(panel, {0, 0}, 0).OnComplete([&panel, animation, &animationShowEnded] {
        TweenScale(panel.Object(), Vec3{1}, animation.time, animation.animationTween)
            .OnComplete(Announcer(animationShowEnded));
    });
}

Tween& PanelZoomOut(UiRect& panel, Animation animation) {
    CancelTweens(panel.Object());
    panel.Object().scale = Vec3{1};
    return TweenScale(panel.Object(), Vec3{0}, animation.time, animation.animationTween);
}

Tween& PanelHideToBottom(UiRect& panel, Animation animation) {
    CancelTweens(panel.Object());
    return TweenMove(panel, PositionHiddenBottom(panel), animation.time, animation.animationTween);
}

Vec2 PositionHiddenBottom(const UiRect& panel) {
    // A panel 600 high on a canvas 1000 high gets y = -800: the canvas ends 500 below its centre
    // and the panel reaches 300 above its own, so the two edges just meet.
    return {0, -(panel.Height() + Game::canvasDialog->Height()) / 2};
}

}  // namespace hexward::DialogAnimations
