// The ways a dialog's panel comes and goes.
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/Tweens.h"

namespace hexward {

enum class AnimationType { NONE, TO_BOTTOM, FROM_BOTTOM, ZOOM_IN, ZOOM_OUT };

struct Animation {
    AnimationType animationType = AnimationType::NONE;
    Ease animationTween = Ease::linear;
    float time = 0;
    bool disabled = false;
};

struct DialogAnimation {
    Animation animationShow;
    Animation animationHide;
};

// Each replaces whatever the panel was doing, and returns the first tween that it starts.
namespace DialogAnimations {

// These publish true on `animationShowEnded`, which must last as long as the panel, once it is in place.
Tween& PanelFromBottom(UiRect& panel, Animation animation, Subject<bool>& animationShowEnded);
Tween& PanelZoomIn(UiRect& panel, Animation animation, Subject<bool>& animationShowEnded);

Tween& PanelZoomOut(UiRect& panel, Animation animation);
Tween& PanelHideToBottom(UiRect& panel, Animation animation);

// The anchored position at which a centred panel lies just below the dialog canvas.
Vec2 PositionHiddenBottom(const UiRect& panel);

}  // namespace DialogAnimations
}  // namespace hexward
