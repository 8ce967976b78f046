#include "game/dialogs/AlertDialogController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/model/Game.h"

#include <algorithm>

namespace hexward {
namespace {

constexpr int kFixedLastChildren = 2;

struct PointerPose {
    CursorAnimation direction;
    float degrees;
    // From its target back to where it sets off.
    Vec2 offset;
};

constexpr PointerPose kPointerPoses[] = {
    {CursorAnimation::TOP_TO_BOTTOM, 0, {0, 50}},
    {CursorAnimation::BOTTOM_TO_TOP, -180, {0, -50}},
    {CursorAnimation::RIGHT_TO_LEFT, -90, {50, 0}},
    {CursorAnimation::LEFT_TO_RIGHT, -270, {-50, 0}},
};

// Out of the dialog, so that it is anchored to the screen and does not zoom.
void ShowOnCanvas(SceneObject& object) {
    object.SetParent(Game::canvasDialog->Object());
    object.SetActive(true);
}

// A part of the screen's height, in canvas units.
struct Band {
    float bottom = 0;
    float top = 0;

    float Height() const { return top - bottom; }

    // Keeps the larger side of something that must stay in sight.
    void Avoid(const UiRect& shown) {
        if (!shown.Object().IsActive()) return;
        const Rect bounds = BoundsOf(shown.Area(), PlacementInParent(shown.Object()));
        const float low = bounds.y - Game::canvasDialog->Area().y;
        const float high = low + bounds.height;
        if (top - high > low - bottom) {
            bottom = std::max(bottom, high);
        } else {
            top = std::min(top, low);
        }
    }
};

}  // namespace

void AlertDialogController::Load(const Fields& fields) {
    Dialog::Load(fields);
    fields.Require("backgroundObject", backgroundObject);
    fields.Require("descriptionObject", descriptionObject);
    fields.Require("imageObject", imageObject);
    fields.Require("breakLinieObject", breakLinieObject);
    fields.Require("titleObject", titleObject);
    fields.Require("confirmObject", confirmObject);
    fields.Require("cursor", cursor);
    fields.Require("rect", rect);
    fields.Read("margin", margin);
}

void AlertDialogController::SetConfig(const AlertConfig& config) {
    const auto& [show, hide] = config.dialogAnimation;
    if (hide.animationType != AnimationType::NONE) animationHide = hide;
    if (show.animationType != AnimationType::NONE) animationShow = show;
    if (config.dialogWidth != 0) Object().Get<UiRect>().extraSize = {config.dialogWidth, 0};
    if (config.showBackground) SetBackground();
    if (config.rainbowRect.rect != Rect{}) InitRect(config.rainbowRect);
    if (config.cursor.cursorPosition != Vec2{0}) InitCursor(config.cursor);
    for (const XMLObject& item : ParseXML(config.description)) {
        if (item.tag == "img") {
            AddImage(ImageTag(item.data));
        } else if (item.tag == "text") {
            AddDescription(item.data);
        } else {
            AddBreakLine();
        }
    }
    if (config.title) titleObject->text = *config.title;
    if (config.confirmText) confirmObject->text = *config.confirmText;
    FitOnScreen();
}

// It began to show when it was opened. From here on it is the box that is animated.
void AlertDialogController::Start() {
    audioHide.clear();
    panel = Box();
    panel->anchoredPosition = Object().Get<UiRect>().anchoredPosition = {0, 0};
}

void AlertDialogController::OnDestroy() {
    if (backgroundObject) backgroundObject->Destroy();
    if (cursor) cursor->Object().Destroy();
    if (rect) rect->Object().Destroy();
    Dialog::OnDestroy();
}

void AlertDialogController::SetBackground() {
    ShowOnCanvas(*backgroundObject);
    backgroundObject->MoveAmongSiblings(0);
}

void AlertDialogController::InitRect(const RainbowlRect& frame) {
    rect->anchoredPosition = {frame.rect.x, frame.rect.y};
    rect->extraSize = {frame.rect.width, frame.rect.height};
    rect->pivot = frame.pivot;
    rect->anchorMin = frame.anchorMin;
    rect->anchorMax = frame.anchorMax;
    ShowOnCanvas(rect->Object());
}

void AlertDialogController::InitCursor(const Cursor& pointer) {
    const auto* pose = std::ranges::find(kPointerPoses, pointer.cursorAnimation, &PointerPose::direction);
    if (pose == std::end(kPointerPoses)) return;
    cursor->pivot = pointer.pivot;
    cursor->anchorMin = pointer.anchorMin;
    cursor->anchorMax = pointer.anchorMax;
    cursor->Object().rotation = RotationAboutZ(pose->degrees);
    Run(*this, CursorPointer(pointer.cursorPosition, pose->offset));
}

Task<> AlertDialogController::CursorPointer(Vec2 cursorPosition, Vec2 offset) {
    const Vec2 start = cursorPosition + offset;
    cursor->anchoredPosition = start;
    ShowOnCanvas(cursor->Object());
    co_await NextFrame();
    for (;;) {
        co_await Glide(cursorPosition, 1);
        co_await Glide(start, 0.5f);
    }
}

// Each frame covers a greater share of the way that is left.
Task<> AlertDialogController::Glide(Vec2 target, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Clock::Get().DeltaTime();
        cursor->anchoredPosition += (target - cursor->anchoredPosition) * std::min(elapsed, 1.0f);
        co_await NextFrame();
    }
}

void AlertDialogController::AddImage(const ImageTag& tag) {
    SceneObject& block = AddBlock(imageObject);
    block.Get<Image>().sprite = Sprite::Load(tag.SpritePath());
    auto& element = block.Get<LayoutElement>();
    if (const auto height = tag.ParsedHeight()) element.preferredHeight = static_cast<float>(*height);
    pictures.emplace_back(element);
}

SceneObject& AlertDialogController::AddBlock(const Template& block) {
    SceneObject& box = Box().Object();
    const int place = static_cast<int>(box.GetChildren().size()) - kFixedLastChildren;
    SceneObject& added = block.Instantiate(box);
    added.MoveAmongSiblings(place);
    return added;
}

// The box stays as near the middle as it can without leaving the screen or covering what it points at.
void AlertDialogController::FitOnScreen() {
    const float screenHeight = Game::canvasDialog->Height();
    Band free{0, screenHeight};
    free.Avoid(*rect);
    free.Avoid(*cursor);
    ShrinkPictures(Box().Height() + 2 * margin - free.Height());

    // When it is too high all the same, the top gives way: the button at the bottom is the only way out.
    const float reach = Box().Height() / 2 + margin;
    const float middle = std::max(std::min(screenHeight / 2, free.top - reach), free.bottom + reach);
    UiRect& own = Object().Get<UiRect>();
    own.anchorMin.y = own.anchorMax.y = middle / screenHeight;
}

// The text keeps its size, so that it stays readable on a squat screen.
void AlertDialogController::ShrinkPictures(float excess) {
    float total = 0;
    for (const auto& picture : pictures) total += picture->preferredHeight.value_or(0);
    if (excess <= 0 || total <= 0) return;
    const float share = std::max(1 - excess / total, 0.0f);
    for (const auto& picture : pictures) picture->preferredHeight = picture->preferredHeight.value_or(0) * share;
}

}  // namespace hexward
