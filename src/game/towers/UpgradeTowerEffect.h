// Stands in for a tower while it is upgraded: the picture of its next level, filling up as the time passes.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/model/Records.h"

namespace hexward {

class SpriteRenderer;

class UpgradeTowerEffect : public Behaviour {
public:
    // Without a picture for the next level, the overlay stays hidden.
    void StartAnimation(const TowerUpgrade& towerUp);

private:
    void Load(const Fields& fields) override;
    void OnActivate() override;
    void Update() override;

    void ShowProgress(float progress);

    Ref<SpriteRenderer> spriteRenderer;
    // 0 while it is not running.
    int durationMs = 0;
    float animationDurationMs = 0;
};

}  // namespace hexward
