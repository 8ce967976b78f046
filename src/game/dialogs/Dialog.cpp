#include "game/dialogs/Dialog.h"

#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/dialogs/DialogService.h"
#include "game/services/SoundController.h"

#include <fmt/core.h>

#include <algorithm>

namespace hexward {
bool HasButtonFor(const SceneObject& object, std::string_view behaviour, std::string_view operation,
                  const SceneObject* besides) {
    if (!object.IsActive() || &object == besides) return false;
    if (const auto* button = object.Find<Button>(); button && button->OnClick().Calls(behaviour, operation))
        return true;
    return std::ranges::any_of(object.GetChildren(),
                               [&](const auto& child) { return HasButtonFor(*child, behaviour, operation, besides); });
}

namespace {

// Within `top`, a parent is drawn before its children, and they in their order.
bool DrawnAfter(SceneObject& top, const SceneObject& later, const SceneObject& earlier) {
    const SceneObject* first = nullptr;
    top.ForEachInTree([&](const SceneObject& object) {
        if (!first && (&object == &later || &object == &earlier)) first = &object;
    });
    return first == &earlier;
}

}  // namespace

std::string LacksButtonFor(const Behaviour& behaviour, const std::vector<std::string_view>& operations,
                           const SceneObject* besides) {
    const std::string* name = BehaviourTypes::Get().NameOf(typeid(behaviour));
    for (const std::string_view operation : name ? operations : std::vector<std::string_view>{}) {
        if (!HasButtonFor(behaviour.Object(), *name, operation, besides)) {
            return fmt::format("no button calls {}.{}, which the player needs", *name, operation);
        }
    }
    return {};
}

std::string Dialog::Unusable() const {
    // The panel covers the most of its backdrop, and only a button that the player sees on it is a way out.
    return LacksButtonFor(*this, NeededButtons(), backdrop ? &backdrop->Object() : nullptr);
}

void Dialog::Load(const Fields& fields) {
    fields.Read("panel", panel);
    fields.Read("backdrop", backdrop);
    // What it animates, when it names no panel, and what takes its taps: without it, it could neither come nor go.
    Object().Get<UiRect>();
    // Drawn over the panel, it would dim the panel's controls and take their taps.
    if (panel && backdrop && DrawnAfter(Object(), backdrop->Object(), panel->Object())) {
        fields.Find("backdrop")->Fail("expected an object that comes before the panel, which it would cover");
    }
}

void Dialog::OnCreate() {
    // From the very start, so that a dialog opened in the frame of a win does not slip past it.
    DialogService::close.Subscribe(*this, [this](int) {
        StartHide();
        AnswerNothing();
    });
    if (!panel) panel = Object().Get<UiRect>();
    canvas = SceneObjectAt("Canvas").Get<UiRect>();
}

void Dialog::Start() {
    if (!hiding) showRoutine = Run(*this, Show());
}

void Dialog::OnDestroy() {
    AnswerNothing();
    animationShowEnded.Complete();
}

Task<> Dialog::Show() {
    SoundController::Instance().PlayOne(audioShow);
    if (animationShow.disabled) {
        co_await NextFrame();
    } else {
        AnimateIn();
    }
    co_await NextFrame();
}

Task<> Dialog::Hide() {
    if (!audioHide.empty()) {
        SoundController& sounds = SoundController::Instance();
        if (!sounds.isPlayed(audioHide)) sounds.Play(audioHide);
    }
    showRoutine.Dispose();
    hiding = true;
    // A second tap on a button that is on its way out must not act again, nor fall through to the board below.
    Object().Get<UiRect>().swallowsPointer = true;
    if (animationShow.disabled) co_await NextFrame();
    AnimateOut();
    AnswerNothing();
    co_await NextFrame();
}

void Dialog::AnimateIn() {
    if (animationShow.animationType == AnimationType::ZOOM_IN) {
        DialogAnimations::PanelZoomIn(*panel, animationShow, animationShowEnded);
    } else if (animationShow.animationType == AnimationType::FROM_BOTTOM) {
        DialogAnimations::PanelFromBottom(*panel, animationShow, animationShowEnded);
    }
    if (backdrop) {
        backdrop->opacity = 0;
        TweenFade(*backdrop, 1, animationShow.time, Ease::easeOutQuint);
    }
}

void Dialog::AnimateOut() {
    const auto destroy = [this] { Object().Destroy(); };
    if (animationHide.animationType == AnimationType::ZOOM_OUT) {
        DialogAnimations::PanelZoomOut(*panel, animationHide).OnComplete(destroy);
    } else if (animationHide.animationType == AnimationType::TO_BOTTOM) {
        DialogAnimations::PanelHideToBottom(*panel, animationHide).OnComplete(destroy);
    }
    if (backdrop) {
        CancelTweens(backdrop->Object());
        TweenFade(*backdrop, 0, animationHide.time);
    }
}

}  // namespace hexward
