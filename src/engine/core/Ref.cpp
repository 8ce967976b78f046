/*
 * Hands each tracked object a slot, reusing freed ones first.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace hexward {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    id = {freeSlots.back(), slots[freeSlots.back()].version};
    freeSlots.pop_back();
    slots[id.index].thing = this;
}

Tracked::~Tracked() {
    // The raised version makes old handles to this slot resolve to null, even after another object
    // takes it.
    slots[id.index] = {nullptr, id.version + 1};
    freeSlots.push_back(id.index);
}

void Tracked::ThrowGone() {
    throw std::runtime_error("the object does not exist (any more)");
}

}  // namespace hexward
