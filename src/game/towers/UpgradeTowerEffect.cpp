/*
 * Shows an upgrade by feeding the share of time passed into the sprite's material. StartAnimation
 * sets the picture and the duration and then activates the object; after that, Update adds up the
 * frame times.
 */
#include "game/towers/UpgradeTowerEffect.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/services/TowerService.h"
#include "game/towers/LevelUpUtilities.h"

namespace hexward {

void UpgradeTowerEffect::Load(const Fields& fields) {
    spriteRenderer = Object().Find<SpriteRenderer>();
    fields.Read("spriteRenderer", spriteRenderer);
}

void UpgradeTowerEffect::StartAnimation(const TowerUpgrade& towerUp) {
    // SaturatingAdd keeps the largest int from overflowing.
    const Sprite sprite = LevelUpUtilities::LoadLevelSprite(towerUp.towerType, SaturatingAdd(towerUp.level, 1));
    if (!sprite) return;
    spriteRenderer->sprite = sprite;
    durationMs = TowerService::GetLevelDurationMs(towerUp.towerType, towerUp.level);
    // Comes last, so that the picture and duration are in place before the object becomes active.
    Object().SetActive(true);
}

void UpgradeTowerEffect::OnActivate() {
    ShowProgress(0);
}

void UpgradeTowerEffect::Update() {
    // Also keeps the division below from a zero divisor.
    if (durationMs == 0) return;
    animationDurationMs += Clock::Get().DeltaTime() * 1000;
    // With 500 of 2000 ms passed, the progress is 0.25.
    ShowProgress(animationDurationMs / static_cast<float>(durationMs));
}

void UpgradeTowerEffect::ShowProgress(float progress) {
    spriteRenderer->material.SetFloat("_Progress", progress);
}

}  // namespace hexward
