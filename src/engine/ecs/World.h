// The entities and their components.
#pragma once

#include "engine/core/Facility.h"
#include "engine/ecs/ComponentPool.h"

#include <array>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace hexward {

template <class... Components>
class QueryView;

// A reference to a component holds only until one of the same type is added or removed, so keep none across a call
// that can create or destroy entities.
class World : public Facility<World> {
public:
    Entity Create();
    // A new entity with a copy of each of the template's components. Throws when the template does not exist.
    Entity Instantiate(Entity source);
    // Destroying, adding and removing do nothing to an entity that is gone.
    void Destroy(Entity entity);
    void DestroyAll();

    bool Exists(Entity entity) const {
        return entity.index < slots.size() && slots[entity.index].alive &&
               slots[entity.index].version == entity.version;
    }
    // Templates included.
    std::size_t Count() const { return slots.size() - freeIndices.size(); }
    // Every entity's index is below this.
    std::size_t IndexLimit() const { return slots.size(); }

    template <class... Components>
    bool Has(Entity entity) const {
        const Signature wanted = SignatureOf<Components...>();
        return Exists(entity) && (slots[entity.index].signature & wanted) == wanted;
    }

    // Null when the entity is gone or has no such component.
    template <class T>
    T* Find(Entity entity) {
        return Has<T>(entity) ? &static_cast<ComponentPool<T>&>(*pools[kComponentId<T>])[entity] : nullptr;
    }

    // Throws where `Find` gives null.
    template <class T>
    T& Get(Entity entity) {
        T* component = Find<T>(entity);
        if (!component) ThrowMissing(entity, typeid(T));
        return *component;
    }
    using Facility::Get;

    // Overwrites a component that is already there.
    template <class T>
    void Add(Entity entity, T value = {}) {
        if (T* present = Find<T>(entity)) {
            *present = std::move(value);
        } else if (Exists(entity)) {
            Pool<T>().Add(entity, std::move(value));
            slots[entity.index].signature |= SignatureOf<T>();
        }
    }

    template <class T>
    void Remove(Entity entity) {
        if (!Has<T>(entity)) return;
        Pool<T>().Remove(entity);
        slots[entity.index].signature &= ~SignatureOf<T>();
    }

    // for (auto [entity, lamp] : world.Query<Lamp>().With<TagLit>().Without<TagShielded>())
    template <class... Components>
    QueryView<Components...> Query() {
        return QueryView<Components...>(*this);
    }

private:
    template <class... Components>
    friend class QueryView;

    struct Slot {
        Signature signature = 0;
        std::uint32_t version = 0;
        bool alive = false;
    };

    template <class T>
    ComponentPool<T>& Pool() {
        auto& pool = pools[kComponentId<T>];
        if (!pool) pool = std::make_unique<ComponentPool<T>>();
        return static_cast<ComponentPool<T>&>(*pool);
    }

    [[noreturn]] void ThrowMissing(Entity entity, const std::type_info& component) const;

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeIndices;
    std::array<std::unique_ptr<ComponentPoolBase>, kMaxComponentTypes> pools;
};

// Walks the smallest pool among the components it asks for. Entities added meanwhile are not visited, and removing
// one may skip another: to change what the query matches, use a command buffer or walk `Entities()`.
template <class... Components>
class QueryView {
public:
    class Iterator {
    public:
        explicit Iterator(const QueryView& query) : query(query), limit(query.walked->size()) { SkipMismatches(); }

        std::tuple<Entity, Components&...> operator*() const {
            return {entity, (*std::get<ComponentPool<Components>*>(query.pools))[entity]...};
        }
        Iterator& operator++() {
            ++place;
            SkipMismatches();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return place >= limit; }

    private:
        void SkipMismatches() {
            if (query.walked->size() < limit) limit = query.walked->size();
            for (; place < limit; ++place) {
                entity = (*query.walked)[place];
                if ((query.world->slots[entity.index].signature & query.tested) == query.required) return;
            }
        }

        QueryView query;
        std::size_t limit;
        std::size_t place = 0;
        Entity entity;
    };

    explicit QueryView(World& world) : world(&world), pools(&world.Pool<Components>()...) {
        (Require<Components>(), ...);
    }

    // Components that must be there but are not read, such as tags.
    template <class... Required>
    QueryView With() const {
        QueryView narrower = *this;
        (narrower.template Require<Required>(), ...);
        return narrower;
    }

    template <class... Excluded>
    QueryView Without() const {
        QueryView narrower = *this;
        narrower.tested |= SignatureOf<Excluded...>();
        return narrower;
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    bool IsEmpty() const { return begin() == end(); }

    // The matches as they are now.
    std::vector<Entity> Entities() const {
        std::vector<Entity> entities;
        for (const auto& match : *this) entities.push_back(std::get<0>(match));
        return entities;
    }

private:
    static_assert(sizeof...(Components) > 0);

    template <class T>
    void Require() {
        required |= SignatureOf<T>();
        tested |= required;
        const auto& entities = world->Pool<T>().Entities();
        if (!walked || entities.size() < walked->size()) walked = &entities;
    }

    World* world;
    std::tuple<ComponentPool<Components>*...> pools;
    const std::vector<Entity>* walked = nullptr;
    Signature required = 0;
    Signature tested = SignatureOf<TagTemplate>();
};

}  // namespace hexward
