#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvases.h"

namespace hexward {

Canvas::Canvas() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
}

void Canvas::Load(const Fields& fields) {
    fields.Read("order", order);
    if (Object().Find<UiRect>() != this) {
        throw DataError("\"" + Object().name +
                        "\" has a Canvas, which is its rectangle, and must not have a UiRect too");
    }
}

void Canvas::OnCreate() {
    Canvases::Get().Add(*this);
}

}  // namespace hexward
