/*
 * Builds the engine's facilities, runs them through each frame in a fixed order, and takes them
 * down again. Step moves the game on and Draw only reads the result, so a frame can be run without
 * being drawn.
 */
#include "engine/app/Application.h"

#include "engine/ads/AdCard.h"
#include "engine/core/AppStatic.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/scene/BakedEntities.h"
#include "engine/scene/Camera.h"
#include "engine/scene/HexMap.h"
#include "engine/ui/UiTypes.h"

namespace hexward {

Application::Application(ApplicationConfig config)
    : screen(config.screenHeight),
      random(config.seed),
      resources(std::move(config.assetFolders)),
      preferences(std::move(config.preferencesFile)) {
    RegisterEngineTypes();
    // The world outlives the scenes, but nothing in it does.
    scenes.sceneUnloaded.Subscribe(runLifetime, [this](const std::string&) { world.DestroyAll(); });
}

Application::~Application() {
    // Must come before the run's lifetime is closed, because the subscription that empties the
    // world when a scene unloads belongs to that lifetime.
    Guarded("Quitting", [this] { scenes.Unload(); });
    runLifetime.Close();
    simulation.Clear();
    AppStaticSlot::ResetAll();
}

void Application::RegisterEngineTypes() {
    behaviourTypes.Add<AdCard>("AdCard").Offer("OnClick", &AdCard::OnClick).Offer("OnClose", &AdCard::OnClose);
    behaviourTypes.Add<BakedEntities>("BakedEntities");
    behaviourTypes.Add<Camera>("Camera");
    behaviourTypes.Add<HexMap>("HexMap");

    bakers.Add<LocalTransform>("LocalTransform");
    RegisterGraphicsTypes(behaviourTypes, bakers);
    RegisterUiTypes(behaviourTypes);
}

void Application::Step(float seconds) {
    // The clock goes first, since later steps read their delta times from it.
    clock.BeginFrame(seconds);
    input.BeginFrame();

    scenes.LoadRequested();
    // Behaviours of a scene loaded just now start before clicks and updates are sent out.
    scenes.StartBehaviours();

    pointerRouter.Dispatch();
    scenes.UpdateBehaviours();

    scheduler.Advance();
    // Tweens run on unscaled time, so slowing the game does not slow them, while effects and
    // simulation follow the scaled clock.
    tweens.Advance(clock.UnscaledDeltaTime());
    effects.Advance(clock.DeltaTime());

    simulation.Update(world, clock.DeltaTime());

    scheduler.EndFrame();
    // Destroyed objects are removed last, after everything in the frame has run.
    scenes.RemoveDestroyed();
}

void Application::Draw(DrawList& list) {
    list.Clear();
    // The world goes into the list before the interface, which therefore lies on top.
    Guarded("Drawing the world", [&] { worldView.Draw(list, scenes.Root(), world); });
    Guarded("Drawing the interface", [&] { canvases.Draw(list); });
}

}  // namespace hexward
