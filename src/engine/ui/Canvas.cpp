#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvases.h"

namespace hexward {

namespace {

constexpr int kMostOrder = 1000;

}  // namespace

Canvas::Canvas() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
}

void Canvas::Load(const Fields& fields) {
    // Over the scene's canvases, which are at 0, and never under them, where nothing on it could be pressed.
    fields.ReadWithin("order", order, 0, kMostOrder);
    if (Object().Find<UiRect>() != this) {
        throw DataError("\"" + Object().name +
                        "\" has a Canvas, which is its rectangle, and must not have a UiRect too");
    }
}

void Canvas::OnCreate() {
    Canvases::Get().Add(*this);
}

}  // namespace hexward
