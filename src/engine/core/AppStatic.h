// Static state that belongs to the running application and returns to its first value when that is destroyed.
//
//     static inline int& money = AppStatic();
//     static inline unsigned& nextId = AppStatic(1u);
#pragma once

#include <memory>
#include <tuple>

namespace hexward {

class AppStaticSlot {
public:
    // Gives every static its first value again.
    static void ResetAll() {
        for (AppStaticSlot* slot = newest; slot; slot = slot->older) slot->Reset();
    }

protected:
    AppStaticSlot() : older(newest) { newest = this; }
    ~AppStaticSlot() = default;

private:
    virtual void Reset() = 0;

    static inline AppStaticSlot* newest = nullptr;
    AppStaticSlot* older;
};

// Takes the arguments of the first value, and becomes a reference to a value of whatever type it initialises.
template <class... Args>
class AppStatic {
public:
    explicit AppStatic(Args... args) : args(args...) {}

    // The slot is never freed, so a static may be used up to the very end of the process.
    template <class T>
    operator T&() const {
        return (new Slot<T>(args))->value;
    }

private:
    template <class T>
    struct Slot final : AppStaticSlot {
        explicit Slot(const std::tuple<Args...>& args) : args(args), value(std::make_from_tuple<T>(args)) {}

        void Reset() override {
            std::destroy_at(&value);
            ::new (&value) T(std::make_from_tuple<T>(args));
        }

        std::tuple<Args...> args;
        T value;
    };

    std::tuple<Args...> args;
};

}  // namespace hexward
