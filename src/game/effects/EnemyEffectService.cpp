/*
 * Answers a hit or a death with a sound and a pooled effect dressed in the enemy's figure; a death
 * also publishes a ripple for the background. The figures are loaded once, shared by all services,
 * and must be there before an effect is set up.
 */
#include "game/effects/EnemyEffectService.h"

#include "engine/graphics/VisualEffect.h"
#include "game/effects/FXManager.h"
#include "game/model/GameEvents.h"
#include "game/services/SoundController.h"

#include <cmath>
#include <string>

namespace hexward {
namespace {

// Just in front of the background mesh.
constexpr float kRippleDepth = 29.9f;
// A hit's strength, in hundredths.
constexpr int kHitStrength = 111;

// Relies on the figures being loaded in the order of the types; an index beyond them throws.
Sprite FillOf(EnemyType type) {
    return EnemyEffectService::sprites.at(IndexOf(type));
}

// A tie goes to the even digit.
float RoundToTenths(float value) {
    // 0.25 becomes 2.5, then 2, and comes out as 0.2; 0.75 comes out as 0.8.
    return static_cast<float>(std::nearbyint(value * 10.0) / 10);
}

}  // namespace

EnemyEffectService::EnemyEffectService() {
    if (!sprites.empty()) return;
    for (const auto name : kEnumNames<EnemyType>)
        sprites.push_back(Sprite::Load("Sprites/EnemysFill/" + std::string(name)));
}

void EnemyEffectService::HandleHitEffect(const HitEnemyEffectDTO& hit) const {
    SoundController::Instance().PlayOne("hit");
    // Capturing by reference is enough, as the effect calls this while it is being shown and does
    // not keep it.
    const auto setUp = [&hit](VisualEffect& effect) {
        effect.SetSprite("Sprite", FillOf(hit.enemy.enemyType));
        effect.SetInt("AAA", kHitStrength);
    };
    FXManager::Instance().CreateEffect("hit", hit.transform.position, {setUp});
}

void EnemyEffectService::HandleDestroyEffect(const DestroyEnemyEffectDTO& death) const {
    SoundController::Instance().PlayOne("destroy1");
    const auto setUp = [&death](VisualEffect& effect) {
        effect.SetSprite("Sprite", FillOf(death.enemyType));
        effect.SetInt("Power", death.power);
    };
    FXManager::Instance().CreateEffect("death", death.position, {setUp});
    GameEvents::meshDeform.Publish({RoundToTenths(death.position.x), RoundToTenths(death.position.y), kRippleDepth});
}

}  // namespace hexward
