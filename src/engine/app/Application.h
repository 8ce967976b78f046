// One run of the engine: it owns every facility and takes them through a frame.
#pragma once

#include "engine/ads/LocalAdService.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/data/Resources.h"
#include "engine/ecs/Bakers.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/graphics/WorldView.h"
#include "engine/input/Input.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/reactive/Scheduler.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Tweens.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hexward {

struct ApplicationConfig {
    // Earlier folders are searched first.
    std::vector<std::string> assetFolders;
    // Empty keeps the preferences in memory.
    std::string preferencesFile;
    std::uint64_t seed = 1;
    int screenHeight = 1920;
};

class Application : public Facility<Application> {
public:
    explicit Application(ApplicationConfig config);
    // Ends the scene and the systems, and gives all static state its first value again.
    ~Application();

    // One frame that took `seconds`, less the drawing.
    void Step(float seconds);
    // Replaces what the list holds by the picture of the last frame. It changes no game state.
    void Draw(DrawList& list);

    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // The owner of what lasts for the whole run.
    Lifetime& RunLifetime() { return runLifetime; }

private:
    void RegisterEngineTypes();

    Clock clock;
    Screen screen;
    Random random;
    Input input;
    Resources resources;
    Preferences preferences;
    Scheduler scheduler;
    LocalAdService ads;

    World world;
    CollisionWorld collisionWorld;
    Bakers bakers;
    EndSimulationCommandBuffer endOfSimulation;
    EndFixedStepCommandBuffer endOfFixedStep;
    SimulationGroup simulation;

    VisualEffects effects;
    WorldView worldView;

    Canvases canvases;
    PointerRouter pointerRouter;
    Tweens tweens;

    BehaviourTypes behaviourTypes;
    Scenes scenes;

    Lifetime runLifetime;
    bool quitRequested = false;
};

}  // namespace hexward
