// The level's owner of every reusable effect. Its pools only grow, and their instances are its object's children.
#pragma once

#include "game/effects/Effect.h"

#include <compare>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace hexward {

class ElectricController;
class FlameController;
class FreezeController;
class ImpulseController;
class LaserLine;
class TextRendererParticleSystem;
class WormHoleController;

// Names one beam. A tower that is given a sold one's entity index takes over its lines.
struct LaserKey {
    std::uint32_t towerIndex = 0;
    bool front = false;

    auto operator<=>(const LaserKey&) const = default;
};

class FXManager : public Behaviour {
public:
    // Throws outside a level.
    static FXManager& Instance() { return *instance; }

    // Does nothing for a name that no effect has.
    void CreateEffect(std::string_view effectName, Vec3 pos, const EffectOptions& options = {});

    // Each is taken into use, and comes back when it disables itself.
    ElectricController& GetBolt();
    FlameController& GetFlame();
    FreezeController& GetFreeze();
    WormHoleController& GetWormHole();
    ImpulseController& GetImpulse();

    // A hidden emitter, which stays free until the caller shows its object, and is free again once that is hidden.
    TextRendererParticleSystem& GetStringParticle();
    // Shows a text for a second.
    void CreateStringEffect(Vec3 pos, std::string_view text, Color color = {});

    // Showing the line is up to the caller.
    LaserLine& GetOrCreateLaser(LaserKey key);
    // Hides the line, and keeps it.
    void RemoveLaser(LaserKey key);
    bool isLaserExist(LaserKey key) const { return laserManager.contains(key); }

private:
    void Load(const Fields& fields) override;
    void OnCreate() override { instance = this; }
    void Start() override;

    template <class T>
    T& GetPooledObject(EffectPool<T>& pool) {
        return pool.FirstFree(Object());
    }

    template <class Controller>
    Controller& GetEffect(EffectPool<Controller>& pool) {
        Controller& controller = GetPooledObject(pool);
        controller.Active();
        return controller;
    }

    static inline Ref<FXManager> instance;

    std::vector<Effect> effects;
    Template laser;
    std::map<LaserKey, Ref<LaserLine>> laserManager;
    EffectPool<ElectricController> boltManager;
    EffectPool<FlameController> flameManager;
    EffectPool<FreezeController> freezeManager;
    EffectPool<WormHoleController> wormHoleControllerManager;
    EffectPool<ImpulseController> impulseManager;
    EffectPool<TextRendererParticleSystem> stringParticleManager;
};

}  // namespace hexward
