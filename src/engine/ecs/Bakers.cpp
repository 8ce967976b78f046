#include "engine/ecs/Bakers.h"

#include "engine/data/Resources.h"

namespace hexward {

Entity Bakers::Bake(const Data& authored) const {
    World& world = World::Get();
    const Entity entity = world.Create();
    world.Add<LocalTransform>(entity);
    try {
        for (const auto& [name, authoring] : authored.Members()) {
            const auto baker = bakers.find(name);
            if (baker == bakers.end()) authoring.Fail("unknown component");
            baker->second(authoring, world, entity);
        }
    } catch (...) {
        world.Destroy(entity);
        throw;
    }
    return entity;
}

Entity Bakers::BakeTemplate(std::string_view resourcePath) const {
    const Data authoring = Resources::Get().LoadData(resourcePath);
    // An entity of no components would be taken for the kind that the template stands for, and fail wherever it is
    // used.
    if (authoring.Members().empty()) authoring.Fail("expected at least one component");
    const Entity entity = Bake(authoring);
    World::Get().Add<TagTemplate>(entity);
    return entity;
}

void Parse(const Data& data, LocalTransform& transform) {
    data.Read("position", transform.position);
    data.Read("scale", transform.scale);
    if (const auto degrees = data.Find("rotation")) transform.rotation = RotationAboutZ(degrees->As<float>());
}

}  // namespace hexward
