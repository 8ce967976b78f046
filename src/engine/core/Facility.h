// The base of what the running application has exactly one of: the clock, the scenes, the entity world.
#pragma once

#include <stdexcept>

namespace hexward {

// A facility is an ordinary object. The application owns it, or a test does; while it lives, `T::Get()` finds it.
template <class T>
class Facility {
public:
    static T& Get() {
        if (!current) [[unlikely]] {
            throw std::logic_error("a facility was used outside the running application");
        }
        return static_cast<T&>(*current);
    }

    // For a facility that a run can do without.
    static T* Find() { return static_cast<T*>(current); }

    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

protected:
    Facility() {
        if (current) throw std::logic_error("only one application can run at a time");
        current = this;
    }
    ~Facility() { current = nullptr; }

private:
    static inline Facility* current = nullptr;
};

}  // namespace hexward
