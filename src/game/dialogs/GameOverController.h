// The dialog of a lost level. Its template's animator brings it on screen, and stops the game when it is there.
#pragma once

#include "engine/core/Clock.h"
#include "game/dialogs/DialogBase.h"
#include "game/services/SoundController.h"

namespace hexward {

class GameOverController : public DialogBase<std::string> {
public:
    void OnExit() { AnswerAndHide("EXIT"); }
    void OnTryAgain() { AnswerAndHide("TRY_AGAIN"); }
    // The next scene sets the clock going again.
    void OnEndGameOverAnimation() { Clock::Get().timeScale = 0; }

private:
    std::vector<std::string_view> NeededButtons() const override { return {"OnExit", "OnTryAgain"}; }
    void Start() override {
        audioHide.clear();
        SoundController::Instance().Play("game_over");
    }
};

}  // namespace hexward
