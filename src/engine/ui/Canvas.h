// The top of a tree of interface objects: a rectangle that covers the screen and is drawn over the world.
#pragma once

#include "engine/core/Screen.h"
#include "engine/graphics/Drawable.h"
#include "engine/ui/UiRect.h"

namespace hexward {

class Canvas : public UiRect, public DrawsOwnTree {
public:
    static constexpr float kWidth = 1080;

    // Screen pixels per canvas unit.
    static constexpr float ScaleFactor() { return Screen::width / kWidth; }

    Canvas();

    // A higher one is drawn later and pressed first.
    int Order() const { return order; }

private:
    void Load(const Fields& fields) override;
    void OnCreate() override;

    int order = 0;
};

}  // namespace hexward
