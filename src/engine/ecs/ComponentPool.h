// Dense storage for all the components of one type.
#pragma once

#include "engine/ecs/Entity.h"

#include <cstdint>
#include <vector>

namespace hexward {

// A bit for each component type.
using Signature = std::uint64_t;
inline constexpr int kMaxComponentTypes = 64;

int NextComponentId();

template <class T>
inline const int kComponentId = NextComponentId();

template <class... Components>
Signature SignatureOf() {
    return (Signature{0} | ... | (Signature{1} << kComponentId<Components>));
}

// The pool trusts its caller, the world, to know which entities are in it.
class ComponentPoolBase {
public:
    virtual ~ComponentPoolBase() = default;

    virtual void Copy(Entity from, Entity to) = 0;
    virtual void Remove(Entity entity) = 0;

    const std::vector<Entity>& Entities() const { return entities; }

protected:
    std::vector<Entity> entities;
    // From an entity's index to its place in the dense lists.
    std::vector<std::uint32_t> places;
};

template <class T>
class ComponentPool final : public ComponentPoolBase {
public:
    T& operator[](Entity entity) { return values[places[entity.index]]; }

    void Add(Entity entity, T value) {
        if (entity.index >= places.size()) places.resize(entity.index + 1);
        places[entity.index] = static_cast<std::uint32_t>(entities.size());
        entities.push_back(entity);
        values.push_back(std::move(value));
    }

    void Copy(Entity from, Entity to) override { Add(to, (*this)[from]); }

    // The last component takes the place of the removed one.
    void Remove(Entity entity) override {
        const std::uint32_t place = places[entity.index];
        places[entities.back().index] = place;
        entities[place] = entities.back();
        std::swap(values[place], values.back());
        entities.pop_back();
        values.pop_back();
    }

private:
    std::vector<T> values;
};

}  // namespace hexward
