// Timers in game time. None ever fires in the frame that started it, and each ends with its owner.
#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/reactive/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace hexward {

using Callback = std::function<void()>;

constexpr double Milliseconds(int count) {
    return count / 1000.0;
}

// Once, when that much game time has passed.
Subscription After(Lifetime& owner, double seconds, Callback callback, Origin origin = Origin::Caller());
// Once for every whole interval that passes; once a frame for an interval under a millisecond.
Subscription Every(Lifetime& owner, double seconds, Callback callback, Origin origin = Origin::Caller());
// Every frame, paused or not, ahead of that frame's timers.
Subscription EveryFrame(Lifetime& owner, Callback callback, Origin origin = Origin::Caller());
// Once, after the entity world's update in the next frame.
Subscription AtEndOfNextFrame(Lifetime& owner, Callback callback, Origin origin = Origin::Caller());

class Scheduler : public Facility<Scheduler> {
public:
    struct Timer;

    // Runs the per-frame callbacks, then the timers that are due: the earliest first, and ties in starting order.
    void Advance();
    void EndFrame();

private:
    friend Subscription After(Lifetime&, double, Callback, Origin);
    friend Subscription Every(Lifetime&, double, Callback, Origin);
    friend Subscription EveryFrame(Lifetime&, Callback, Origin);
    friend Subscription AtEndOfNextFrame(Lifetime&, Callback, Origin);

    using Timers = std::vector<std::shared_ptr<Timer>>;

    std::shared_ptr<Timer> Start(Timers& list, Callback callback, Origin origin);
    void AdmitWaiting();
    void Enqueue(std::shared_ptr<Timer> timer);
    void FireDue();
    static void FireOlderThanFrame(Timers& list);

    // Timers wait here until the frame that started them is over.
    Timers waiting;
    // A heap with the next timer on top, so a frame pays only for those that fire.
    Timers queue;
    Timers everyFrame;
    Timers endOfFrame;
    std::uint64_t started = 0;
};

}  // namespace hexward
