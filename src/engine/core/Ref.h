// Versioned handles to scene objects and behaviours, which read as null once the thing is gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace hexward {

// What a `Ref` can name.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class T>
    friend class Ref;

    struct Slot {
        Tracked* thing = nullptr;
        std::uint32_t version = 1;
    };
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t version = 0;

        bool operator==(const Id&) const = default;
    };

    // A handle made for slot 5 at version 1 stops matching when the object dies and the slot moves
    // to version 2. A default `Id` has version 0, while slots start at 1, so it gives null.
    static Tracked* Resolve(Id id) {
        return id.index < slots.size() && slots[id.index].version == id.version ? slots[id.index].thing : nullptr;
    }
    [[noreturn]] static void ThrowGone();

    static inline std::vector<Slot> slots;
    static inline std::vector<std::uint32_t> freeSlots;
    Id id;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A null pointer becomes the default `Id`, so the result equals an empty `Ref`.
    Ref(T* thing) : id(thing ? static_cast<const Tracked*>(thing)->id : Tracked::Id{}) {}
    Ref(T& thing) : Ref(&thing) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(Ref<Derived> other) : id(other.id) {}

    // The cast down holds because ids come in only from a `T` or from a handle whose pointer
    // converts to `T*`.
    T* Get() const { return static_cast<T*>(Tracked::Resolve(id)); }
    explicit operator bool() const { return Tracked::Resolve(id) != nullptr; }

    // These throw when the thing is gone.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* thing = Get();
        if (!thing) Tracked::ThrowGone();
        return *thing;
    }

    // Compares ids, not what they resolve to: a handle to a destroyed object differs from an empty
    // one, though both test false.
    bool operator==(const Ref&) const = default;

private:
    template <class Other>
    friend class Ref;

    Tracked::Id id;
};

}  // namespace hexward
