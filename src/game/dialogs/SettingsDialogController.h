// The frame around the settings. Its toggles look after themselves.
#pragma once

#include "game/dialogs/DialogBase.h"

namespace hexward {

class SettingsDialogController : public DialogBase<std::string> {
public:
    void OnExit() { AnswerAndHide("EXIT"); }

private:
    std::vector<std::string_view> NeededButtons() const override { return {"OnExit"}; }
    void Start() override {
        audioHide.clear();
        animationShow = {AnimationType::ZOOM_IN, Ease::easeOutQuint, 1.0f};
        animationHide = {AnimationType::TO_BOTTOM, Ease::easeInOutCubic, 0.5f};
        Dialog::Start();
    }
};

}  // namespace hexward
