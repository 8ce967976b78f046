// Fits its rectangle, whose parent covers the screen, to the part that no notch hides.
#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"

namespace hexward {

class SafeArea : public Behaviour {
    void OnCreate() override {
        const Screen& screen = Screen::Get();
        UiRect& rect = Object().Get<UiRect>();
        rect.anchorMin = Vec2{screen.safeArea.x, screen.safeArea.y} / screen.Size();
        rect.anchorMax = rect.anchorMin + Vec2{screen.safeArea.width, screen.safeArea.height} / screen.Size();
    }
};

}  // namespace hexward
