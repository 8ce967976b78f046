// The general-purpose dialog: a box of text and pictures that can frame, and point at, a part of the screen.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/dialogs/AlertConfig.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/Markup.h"

#include <vector>

namespace hexward {

// Its first child is the box. The body goes in ahead of the box's last two children.
class AlertDialogController : public DialogBase<std::string> {
public:
    // Throws when the mark-up is damaged.
    void SetConfig(const AlertConfig& config);
    void StartAnimation() { Dialog::Start(); }

    void OnNext() { AnswerAndHide("NEXT"); }
    void OnExit() { AnswerAndHide("CLOSE"); }

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    void SetBackground();
    void InitRect(const RainbowlRect& frame);
    void InitCursor(const Cursor& pointer);
    Task<> CursorPointer(Vec2 cursorPosition, Vec2 offset);
    Task<> Glide(Vec2 target, float seconds);

    void AddImage(const ImageTag& tag);
    void AddDescription(std::string text) { AddBlock(descriptionObject).Get<Label>().text = std::move(text); }
    void AddBreakLine() { AddBlock(breakLinieObject); }
    SceneObject& AddBlock(const Template& block);

    UiRect& Box() const { return Object().Child(0).Get<UiRect>(); }
    void FitOnScreen();
    void ShrinkPictures(float excess);

    Ref<SceneObject> backgroundObject;
    Template descriptionObject;
    Template imageObject;
    Template breakLinieObject;
    Ref<Label> titleObject;
    Ref<Label> confirmObject;
    Ref<UiRect> cursor;
    Ref<UiRect> rect;
    // Kept free above and below the box.
    float margin = 0;

    std::vector<Ref<LayoutElement>> pictures;
};

}  // namespace hexward
