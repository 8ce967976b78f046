// The planet panel: it comes in, shows a spinner, and then fills the carousel.
#pragma once

#include "engine/core/AppStatic.h"
#include "engine/reactive/Task.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

namespace hexward {

enum class LevelPanelState { LOADED, CLOSED };

class LevelPanelController : public Behaviour {
public:
    static inline Subject<LevelPanelState>& state = AppStatic();

    // Plays the panel's entrance, whose end is bound to ShowSpinner.
    void OnOpen() { levelPanelAnimator->Play("show"); }
    void ShowSpinner();
    void HideSpinner() { spinnerPanelAnimator->Play("hide"); }
    void HideLevel();
    // The planets open their levels themselves.
    void OnLoadLevel() {}

private:
    void Load(const Fields& fields) override;
    // The panel that nothing opens, or that nothing closes, shuts the player out of the planets or in with them.
    std::string Unusable() const override;
    void Start() override { ShowControls(false); }
    Task<> Load();
    void AddPlanets();
    void ShowControls(bool shown);

    Ref<UiRect> content;
    Ref<Button> close;
    Ref<SceneObject> header;
    Ref<Animator> levelPanelAnimator;
    Ref<Animator> spinnerPanelAnimator;
};

}  // namespace hexward
