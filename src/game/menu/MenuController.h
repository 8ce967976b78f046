// The main menu's buttons, and the warp that stays behind the start button wherever that goes.
#pragma once

#include "engine/graphics/VisualEffect.h"
#include "engine/ui/UiRect.h"

namespace hexward {

class MenuController : public Behaviour {
public:
    void OnClickStartGame();
    void OnClickSettings();
    void OnClickExit();
    void OnClosePlanetPopUp();

private:
    void Load(const Fields& fields) override;
    // Without them the player could never leave the menu for a level or the settings.
    std::string Unusable() const override;
    void Start() override;
    void SetWarpPosition();

    Ref<UiRect> startGameButton;
    Ref<VisualEffect> warp;
    // The stars that fly past.
    Ref<VisualEffect> WarpSpeedParticle;
};

}  // namespace hexward
