// Turns authored data into entities. An authored entity is an object with a member for each of its components:
//
//     { "TagLampAuthoring": {}, "LampAuthoring": { "fuel": 30 } }
#pragma once

#include "engine/core/Facility.h"
#include "engine/data/Data.h"
#include "engine/ecs/World.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace hexward {

class Bakers : public Facility<Bakers> {
public:
    using Baker = std::function<void(const Data& authoring, World& world, Entity entity)>;

    void Add(std::string name, Baker baker) { bakers[std::move(name)] = std::move(baker); }

    // The usual baker: it adds a tag, or a component filled by its `Parse`.
    template <class T>
    void Add(std::string name) {
        Add(std::move(name), [](const Data& authoring, World& world, Entity entity) {
            T component{};
            if constexpr (!std::is_empty_v<T>) Parse(authoring, component);
            world.Add(entity, std::move(component));
        });
    }

    // Every baked entity has a LocalTransform.
    Entity Bake(const Data& authored) const;
    Entity BakeTemplate(std::string_view resourcePath) const;

private:
    std::map<std::string, Baker, std::less<>> bakers;
};

void Parse(const Data& data, LocalTransform& transform);

}  // namespace hexward
