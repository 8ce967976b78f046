#include "game/dialogs/ResizeController.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace hexward {
namespace {

// A drag counts only between these distances from the screen's edges.
constexpr float kBottomMargin = 100;
constexpr float kTopMargin = 200;
// From the finger up to the sheet's edge.
constexpr float kGrip = 50;
// A pull this far below the height at rest closes the sheet at once.
constexpr float kClosingPull = 100;
// By default a sheet rests this far short of a third of the screen.
constexpr float kDefaultShortfall = 150;

float HeightOf(const PointerEvent& event) {
    return event.position.y / Canvas::ScaleFactor();
}

}  // namespace

std::string ResizeController::Unusable() const {
    const std::string small = TooSmallToPress(Object(), "the handle");
    return small.empty() ? CoveredNote(Object(), "handle") : small;
}

void ResizeController::OnCreate() {
    panel = Object().Parent()->Get<UiRect>();
    dialog = Object().Parent()->Get<Dialog>();
    canvas = SceneObjectAt("Canvas").Get<UiRect>();
    defaultFixedHeight = std::floor(canvas->Height() / 3) - kDefaultShortfall;
}

void ResizeController::OnDrag(const PointerEvent& event) {
    const float y = HeightOf(event);
    if (dialog->isHide() || y < kBottomMargin || y > canvas->Height() - kTopMargin) return;
    if (!blockUpResize || y + kGrip < FixedHeight()) panel->extraSize = {0, y + kGrip};
    if (config.hideWhen == HideWhen::DRAG && y + kClosingPull < FixedHeight()) dialog->StartHide();
}

void ResizeController::OnEndDrag(const PointerEvent& event) {
    if (HeightOf(event) < FixedHeight()) dialog->StartHide();
}

}  // namespace hexward
