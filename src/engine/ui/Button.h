// A control that is clicked. It calls the operation bound in data, and then its listeners.
#pragma once

#include "engine/reactive/Scheduler.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerHandlers.h"

namespace hexward {

// The least that a fingertip can aim at, in canvas units. The smallest button that the game ships is 100 across.
constexpr float kFingerSize = 60;

// What would keep a player from pressing that object, called `what` in the answer, as its file lays it out, if
// anything: it is too small for a finger, something is drawn over its middle, or its middle is off the screen. Where
// the object at fault comes from another file, that one is refused here.
std::string WhyNotPressable(const SceneObject& object, std::string_view what);
// The first of those: what a finger cannot aim at wherever it is put.
std::string TooSmallToPress(const SceneObject& object, std::string_view what);

class Button : public Behaviour, public ClickHandler {
public:
    // One that is not still keeps presses from what lies beneath.
    bool interactable = true;

    Subscription WhenClicked(Lifetime& owner, Callback listener);
    void OnPointerClick(const PointerEvent& event) override;

    // How the button and all below it look just now.
    Color Tint() const;
    float Scale() const { return IsPressed() ? pressedScale : 1; }
    // What a click calls, if anything.
    const Operation& OnClick() const { return onClick; }
    // What keeps a player from pressing it as its objects stand now, if anything: unseen, too small, off the screen
    // or under another control.
    std::string Unpressable() const;

protected:
    void Load(const Fields& fields) override;
    std::string Unusable() const override;

private:
    bool IsPressed() const;

    Operation onClick;
    Subject<PointerEvent> clicked;
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color disabledTint{1, 1, 1, 0.45f};
    float pressedScale = 0.95f;
};

// For a control that the files lay out under something drawn after it that catches the pointer, which would take every
// press meant for it: "the button lies under ...". Nothing where a press at its middle reaches it.
std::string CoveredNote(const SceneObject& control, std::string_view what);

// What keeps a player from pressing the object, the `what` that a player sees, as it stands now, if anything: too
// small, off the screen, under another control, or, if `unseenToo`, unseen.
std::string Unpressable(const SceneObject& object, std::string_view what, bool unseenToo);

}  // namespace hexward
