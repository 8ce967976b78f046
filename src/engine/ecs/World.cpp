/*
 * Keeps the slots, the free indices and the pools in step as entities come and go. A slot's
 * signature says which pools hold its entity, so copying and destroying visit just those pools.
 * Versions outlive the entities, which is how an old handle is told from a new one at the same
 * index.
 */
#include "engine/ecs/World.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <bit>
#include <cstdlib>

namespace hexward {
namespace {

template <class Visit>
void ForEachComponentId(Signature signature, Visit visit) {
    // Each round clears the lowest set bit: 0b1010 visits 1, then 3.
    for (; signature != 0; signature &= signature - 1) visit(std::countr_zero(signature));
}

}  // namespace

int NextComponentId() {
    static int next = 0;
    if (next == kMaxComponentTypes) throw std::length_error("there are more component types than a signature has bits");
    return next++;
}

Entity World::Create() {
    if (freeIndices.empty()) {
        freeIndices.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = freeIndices.back();
    freeIndices.pop_back();
    slots[index].alive = true;
    // Raised before use, so a new slot starts at version 1 and 0 is left to the null entity.
    return {index, ++slots[index].version};
}

Entity World::Instantiate(Entity source) {
    if (!Exists(source)) throw std::runtime_error("the entity template does not exist");
    const Entity copy = Create();
    // Without the template tag, queries can match the copy.
    const Signature signature = slots[source.index].signature & ~SignatureOf<TagTemplate>();
    ForEachComponentId(signature, [&](int id) { pools[id]->Copy(source, copy); });
    slots[copy.index].signature = signature;
    return copy;
}

void World::Destroy(Entity entity) {
    if (!Exists(entity)) return;
    ForEachComponentId(slots[entity.index].signature, [&](int id) { pools[id]->Remove(entity); });
    // Resets all but the version, which the next `Create` at this index raises.
    slots[entity.index] = {.version = entity.version};
    freeIndices.push_back(entity.index);
}

void World::DestroyAll() {
    // Indices are handed out from 0 upwards again, so a level plays the same whatever was played before it.
    const auto count = static_cast<std::uint32_t>(slots.size());
    for (std::uint32_t index = 0; index < count; ++index) Destroy({index, slots[index].version});
    // All the indices are free by now. Three slots give 2, 1, 0, and `Create` takes 0 from the
    // back first.
    for (std::uint32_t place = 0; place < count; ++place) freeIndices[place] = count - 1 - place;
}

void World::ThrowMissing(Entity entity, const std::type_info& component) const {
    // The demangled name is allocated with malloc, hence `free`. It is null on failure, and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(component.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::runtime_error(fmt::format("entity {} {} {}", entity.index,
                                         Exists(entity) ? "has no" : "is gone, and with it its",
                                         name ? name.get() : component.name()));
}

}  // namespace hexward
