/*
 * Reduces SDL's events to a single pointer, a wheel and an escape key. Translate sorts the events
 * by type; touches pass through Finger, which picks the one finger that counts, and both touches
 * and the mouse end in PointerAt, which maps window points to screen points. Only the finger is
 * remembered between calls, so events must be passed in the order they came.
 */
#include "platform/InputTranslator.h"

#include "platform/Renderer.h"

#include <SDL.h>

namespace hexward {
namespace {

// SDLK_AC_BACK is the back button on Android. Repeats are dropped, so holding the key down counts
// once.
bool IsEscapePress(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

// SDL repeats a touch as a mouse event, and can repeat the mouse as a touch.
bool IsRealMouse(Uint32 which) {
    return which != SDL_TOUCH_MOUSEID;
}

bool IsRealFinger(SDL_TouchID device) {
    return device != SDL_MOUSE_TOUCHID;
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_FINGERDOWN: return Finger(Kind::PointerDown, event, windowSize);
        case SDL_FINGERMOTION: return Finger(Kind::PointerMove, event, windowSize);
        case SDL_FINGERUP: return Finger(Kind::PointerUp, event, windowSize);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (!IsRealMouse(event.button.which) || event.button.button != SDL_BUTTON_LEFT) break;
            const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
            return PointerAt(kind, Vec2(event.button.x, event.button.y), windowSize, false);
        }
        case SDL_MOUSEMOTION:
            if (!IsRealMouse(event.motion.which)) break;
            return PointerAt(Kind::PointerMove, Vec2(event.motion.x, event.motion.y), windowSize, false);
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .wheel{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
            if (IsEscapePress(event.key)) return InputEvent{.kind = Kind::Escape};
            break;
    }
    return std::nullopt;
}

std::optional<InputEvent> InputTranslator::Finger(Kind kind, const SDL_Event& event, Vec2 windowSize) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // While a finger is held, only its own events count; with none held, only a touch down can
    // start one.
    const bool isThePointer = finger ? *finger == touch.fingerId : kind == Kind::PointerDown;
    if (!isThePointer || !IsRealFinger(touch.touchId)) return std::nullopt;

    // SDL gives touches as shares of the window, from 0 to 1, so they are scaled to window units
    // first.
    const auto translated = PointerAt(kind, Vec2{touch.x, touch.y} * windowSize, windowSize, true);
    // A release clears the finger. A touch down in the black bars translates to nothing and is not
    // kept either, so the next finger may become the pointer.
    finger = translated && kind != Kind::PointerUp ? std::optional(touch.fingerId) : std::nullopt;
    return translated;
}

std::optional<InputEvent> InputTranslator::PointerAt(Kind kind, Vec2 windowPoint, Vec2 windowSize, bool touch) const {
    const Rect box = Letterbox(screenSize, windowSize);
    // A drag may go on into the black bars, but nothing starts there.
    if (kind == Kind::PointerDown && !box.Contains(windowPoint)) return std::nullopt;
    // Window y runs down and screen y up, hence the subtraction from 1. In a box that starts at x
    // 100 and is 200 wide, a point at x 150 has the share 0.25; a quarter of the way down gives
    // 0.75.
    const Vec2 share{(windowPoint.x - box.x) / box.width, 1 - (windowPoint.y - box.y) / box.height};
    return InputEvent{.kind = kind, .position = share * screenSize, .touch = touch};
}

}  // namespace hexward
