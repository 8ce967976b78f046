// The pause dialog. The game stands still from the end of its zoom until one of its buttons closes it.
#pragma once

#include "game/dialogs/DialogBase.h"

namespace hexward {

class StopGameController : public DialogBase<std::string> {
public:
    void OnClose();
    void OnExit() { ResumeWith("EXIT"); }
    void OnRestart() { ResumeWith("RESTART"); }
    void OnTutorial();
    void OnClickSound();

private:
    std::vector<std::string_view> NeededButtons() const override {
        return {"OnClose", "OnExit", "OnRestart", "OnTutorial", "OnClickSound"};
    }
    void Load(const Fields& fields) override;
    void Start() override;
    void ResumeWith(std::string answer);
    void SetMuteState();

    // Shown while the sound is off, and while it is on.
    Ref<SceneObject> mute;
    Ref<SceneObject> unMute;
};

}  // namespace hexward
