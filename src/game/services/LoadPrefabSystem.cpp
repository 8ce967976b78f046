#include "game/services/LoadPrefabSystem.h"

#include "engine/ecs/World.h"
#include "game/model/Game.h"
#include "game/model/GameEvents.h"
#include "game/model/Tags.h"

namespace hexward {

void LoadPrefabSystem::Update(World& world, float) {
    if (world.Query<TagPrefabStartLoaded>().IsEmpty()) return;
    Game::entityManager = &world;
    for (const Entity holder : world.Query<PrefabComponent>().Entities()) {
        const PrefabComponent prefab = world.Get<PrefabComponent>(holder);
        // First, so that an observer that throws does not get the same announcement every frame.
        world.Remove<TagPrefabStartLoaded>(holder);
        prefabs.at(IndexOf(prefab.type)) = prefab;
        GameEvents::isPrefabsLoaded.Publish(prefab.type);
    }
}

}  // namespace hexward
