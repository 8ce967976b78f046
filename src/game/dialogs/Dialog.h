// How every dialog shows and hides, whatever it answers. Dialogs derive from DialogBase, which adds the answer.
#pragma once

#include "engine/reactive/Task.h"
#include "game/dialogs/DialogAnimations.h"

#include <string>
#include <string_view>
#include <vector>

namespace hexward {

// Whether an active button at or below `object` calls that operation of that behaviour.
// Those at or below `besides` do not count.
bool HasButtonFor(const SceneObject& object, std::string_view behaviour, std::string_view operation,
                  const SceneObject* besides = nullptr);
// What keeps the player from a screen's operations, for the first of them that no active button at or below the
// behaviour's object, and not at or below `besides`, calls, or nothing.
std::string LacksButtonFor(const Behaviour& behaviour, const std::vector<std::string_view>& operations,
                           const SceneObject* besides = nullptr);

class Dialog : public Behaviour {
public:
    // The zoom or the slide that shows it has finished.
    Subject<bool> animationShowEnded;

    bool isHide() const { return hiding; }
    Task<> Show();
    // Gives the empty answer unless there was one already. The dialog is destroyed when its animation ends.
    Task<> Hide();

    void StartHide() { Run(*this, Hide()); }

protected:
    // An override of one of these three calls it too. The fields are "panel" and "backdrop", both optional.
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    // Begins to show. An override sets its sounds, animations and size, and then calls this.
    void Start() override;
    // Shown half made, or not at all, it would stay open over the game for good. Gone, it answers nothing.
    void OnStartFailed() override { Object().Destroy(); }
    // A layout that offers no button for one of them is refused.
    std::string Unusable() const override;
    // The operations of this dialog that some button of its layout must call, or the player could neither answer it
    // nor leave.
    virtual std::vector<std::string_view> NeededButtons() const { return {}; }

    // The scene's main canvas, for dialogs that take their size from it.
    Ref<UiRect> canvas;
    // What the animations act on: the dialog's own rectangle, unless it names another.
    Ref<UiRect> panel;
    // Fades in and out behind the panel.
    Ref<UiRect> backdrop;
    std::string audioShow = "popup_show";
    // Empty for no sound.
    std::string audioHide = "popup_hide";
    Animation animationShow{AnimationType::ZOOM_IN, Ease::easeInOutExpo, 0.7f};
    Animation animationHide{AnimationType::ZOOM_OUT, Ease::easeInOutQuad, 0.5f};

private:
    virtual void AnswerNothing() = 0;
    void AnimateIn();
    void AnimateOut();

    Subscription showRoutine;
    bool hiding = false;
};

}  // namespace hexward
