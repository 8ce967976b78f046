/*
 * Stops the game by setting the clock's time scale to 0 once the show animation has ended, and
 * sets it back to 1 on the ways out. The sound button leaves the dialog open and only swaps the
 * two sound icons.
 */
#include "game/dialogs/StopGameController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/dialogs/TutorialService.h"
#include "game/model/Game.h"

namespace hexward {

void StopGameController::Load(const Fields& fields) {
    Dialog::Load(fields);
    fields.Require("mute", mute);
    fields.Require("unMute", unMute);
}

void StopGameController::Start() {
    audioHide.clear();
    animationShowEnded.Subscribe(*this, [](bool) { Clock::Get().timeScale = 0; });
    Dialog::Start();
    SetMuteState();
}

void StopGameController::OnClose() {
    Clock::Get().timeScale = 1;
    StartHide();
}

// The scale is restored before the dialog answers. A new button that closes the dialog has to do
// the same, or the game stays at a scale of 0.
void StopGameController::ResumeWith(std::string answer) {
    Clock::Get().timeScale = 1;
    AnswerAndHide(std::move(answer));
}

void StopGameController::OnTutorial() {
    ResumeWith("TUTORIAL");
    Run(Scenes::Get().SceneLifetime(), Game::tutorialService->Introduce());
}

void StopGameController::OnClickSound() {
    Game::SetMuteState(!Game::GetMuteState());
    SetMuteState();
}

void StopGameController::SetMuteState() {
    const bool muted = Game::GetMuteState();
    mute->SetActive(muted);
    unMute->SetActive(!muted);
}

}  // namespace hexward
