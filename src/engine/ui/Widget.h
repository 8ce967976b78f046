// The base of whatever is drawn on a canvas. Widgets are painted in the order of the tree, parents first.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace hexward {

class DrawList;

class Widget : public Behaviour {
public:
    // The list's transform is that of the widget's object, and `area` is its rectangle. `tint` comes from above it.
    virtual void Draw(DrawList& list, const Rect& area, const Color& tint) const = 0;
};

}  // namespace hexward
