#include "game/effects/FXManager.h"

#include "engine/core/Log.h"
#include "engine/reactive/Scheduler.h"
#include "engine/scene/Fields.h"
#include "game/effects/ElectricController.h"
#include "game/effects/FlameController.h"
#include "game/effects/FreezeController.h"
#include "game/effects/ImpulseController.h"
#include "game/effects/LaserLine.h"
#include "game/effects/TextRendererParticleSystem.h"
#include "game/effects/WormHoleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hexward {
namespace {

constexpr float kTextSize = 0.5f;
constexpr double kTextSeconds = 1;
// Far more than the game shows, and few enough that pooling them all ahead does not stall the level as it loads.
constexpr std::size_t kMaxEffects = 100;
// The pooled effects that the game shows by name.
constexpr std::string_view kShownByTheGame[] = {
    "hit", "death", "muzzle_sniper", "hit_enemy_electric_explosion", "life", "enemy_title_health"};

}  // namespace

void FXManager::Load(const Fields& fields) {
    fields.RequireUpTo("effects", effects, kMaxEffects);
    // Each is asked for by name as the level plays, and one that the list lacks is then simply not shown: the level
    // plays on without them, but those missing are told of now, once, rather than left unseen.
    std::vector<std::string> missing;
    for (const std::string_view name : kShownByTheGame) {
        if (std::ranges::find(effects, name, &Effect::effectName) == effects.end()) {
            missing.push_back(fmt::format("\"{}\"", name));
        }
    }
    if (!missing.empty()) {
        Log::Error(fields.Find("effects")->Told(
            fmt::format("there is no effect {}, which the game shows", fmt::join(missing, " or "))));
    }
    fields.RequireMaking<LaserLine>("laser", laser);
    fields.Require("bolt", boltManager);
    fields.Require("flame", flameManager);
    fields.Require("freeze", freezeManager);
    fields.Require("wormHole", wormHoleControllerManager);
    fields.Require("impulse", impulseManager);
    fields.Require("stringParticle", stringParticleManager);
    // Most are made only at their first use, which for a weapon may be late in the level. Read through now, down to the
    // looks of their effects, a fault in one refuses the level at once instead of failing at every shot.
    for (const Template* source :
         {&laser, &boltManager.source, &flameManager.source, &freezeManager.source, &wormHoleControllerManager.source,
          &impulseManager.source, &stringParticleManager.source}) {
        if (*source) source->CheckFields();
    }
    for (const Effect& effect : effects) effect.pooledObjects.source.CheckFields();
}

void FXManager::Start() {
    for (Effect& effect : effects) effect.WarmUp(*this);
    stringParticleManager.Grow(Object());
}

void FXManager::CreateEffect(std::string_view effectName, Vec3 pos, const EffectOptions& options) {
    const auto effect = std::ranges::find(effects, effectName, &Effect::effectName);
    if (effect != effects.end()) effect->Show(*this, pos, options);
}

ElectricController& FXManager::GetBolt() {
    return GetEffect(boltManager);
}

FlameController& FXManager::GetFlame() {
    return GetEffect(flameManager);
}

FreezeController& FXManager::GetFreeze() {
    return GetEffect(freezeManager);
}

WormHoleController& FXManager::GetWormHole() {
    return GetEffect(wormHoleControllerManager);
}

ImpulseController& FXManager::GetImpulse() {
    return GetEffect(impulseManager);
}

TextRendererParticleSystem& FXManager::GetStringParticle() {
    return GetPooledObject(stringParticleManager);
}

void FXManager::CreateStringEffect(Vec3 pos, std::string_view text, Color color) {
    TextRendererParticleSystem& emitter = GetStringParticle();
    emitter.Object().SetActive(true);
    emitter.SpawnParticle(pos, text, color, kTextSize);
    After(emitter, kTextSeconds, [&emitter] { emitter.Object().SetActive(false); });
}

LaserLine& FXManager::GetOrCreateLaser(LaserKey key) {
    if (const auto found = laserManager.find(key); found != laserManager.end()) return *found->second;
    LaserLine& line = laser.Instantiate(Object()).Get<LaserLine>();
    laserManager.emplace(key, line);
    return line;
}

void FXManager::RemoveLaser(LaserKey key) {
    if (const auto found = laserManager.find(key); found != laserManager.end())
        found->second->Object().SetActive(false);
}

}  // namespace hexward
