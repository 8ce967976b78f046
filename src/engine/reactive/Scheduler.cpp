/*
 * Keeps started timers in three lists and fires them from two calls per frame. Delayed ones wait
 * in a plain list, then move to a heap ordered by due time once a later frame has begun; the
 * per-frame and end-of-frame ones stay in their lists until they end. The lists share ownership
 * with the lifetimes, so a timer ended by its owner is merely skipped when reached and dropped
 * afterwards.
 */
#include "engine/reactive/Scheduler.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <tuple>

namespace hexward {

struct Scheduler::Timer final : Connection {
    Timer(Callback callback, Origin origin, std::uint64_t serial)
        : callback(std::move(callback)), origin(origin), serial(serial) {}

    void Fire() {
        if (!IsActive()) return;
        // Ended before the call, so a one-shot's handle already reads inactive inside its own
        // callback.
        if (!repeats) End();
        Guarded(origin, callback);
    }

    Callback callback;
    Origin origin;
    std::uint64_t serial;
    std::uint64_t startFrame = Clock::Get().Frame();
    double due = Clock::Get().Time();
    double interval = 0;
    bool repeats = false;
};

namespace {

// Frame times are floats: without some slack, sixty sixtieths could fall just short of a second.
constexpr double kSlack = 1e-6;
constexpr double kShortestInterval = 0.001;

bool FiresLater(const std::shared_ptr<Scheduler::Timer>& a, const std::shared_ptr<Scheduler::Timer>& b) {
    // The standard heap keeps its greatest element on top, so comparing by "later" puts the
    // earliest there.
    return std::tie(a->due, a->serial) > std::tie(b->due, b->serial);
}

}  // namespace

Subscription After(Lifetime& owner, double seconds, Callback callback, Origin origin) {
    Scheduler& scheduler = Scheduler::Get();
    auto timer = scheduler.Start(scheduler.waiting, std::move(callback), origin);
    // A zero, negative or NaN delay leaves the timer due at its starting time, so it fires in the
    // next frame.
    if (seconds > 0) timer->due += seconds;
    return owner.Own(std::move(timer));
}

Subscription Every(Lifetime& owner, double seconds, Callback callback, Origin origin) {
    // Negated so that NaN lands here as well. An interval of zero would keep FireDue looping for
    // ever, as the due time would never move on.
    if (!(seconds >= kShortestInterval)) return EveryFrame(owner, std::move(callback), origin);
    Scheduler& scheduler = Scheduler::Get();
    auto timer = scheduler.Start(scheduler.waiting, std::move(callback), origin);
    timer->due += seconds;
    timer->interval = seconds;
    timer->repeats = true;
    return owner.Own(std::move(timer));
}

Subscription EveryFrame(Lifetime& owner, Callback callback, Origin origin) {
    Scheduler& scheduler = Scheduler::Get();
    auto timer = scheduler.Start(scheduler.everyFrame, std::move(callback), origin);
    timer->repeats = true;
    return owner.Own(std::move(timer));
}

Subscription AtEndOfNextFrame(Lifetime& owner, Callback callback, Origin origin) {
    Scheduler& scheduler = Scheduler::Get();
    return owner.Own(scheduler.Start(scheduler.endOfFrame, std::move(callback), origin));
}

void Scheduler::Advance() {
    FireOlderThanFrame(everyFrame);
    AdmitWaiting();
    FireDue();
}

void Scheduler::EndFrame() {
    FireOlderThanFrame(endOfFrame);
}

std::shared_ptr<Scheduler::Timer> Scheduler::Start(Timers& list, Callback callback, Origin origin) {
    return list.emplace_back(std::make_shared<Timer>(std::move(callback), origin, started++));
}

void Scheduler::AdmitWaiting() {
    const auto frame = Clock::Get().Frame();
    auto timer = waiting.begin();
    // The list is in starting order, so the scan can stop at the first timer from the current
    // frame.
    for (; timer != waiting.end() && (*timer)->startFrame < frame; ++timer) Enqueue(std::move(*timer));
    waiting.erase(waiting.begin(), timer);
}

void Scheduler::Enqueue(std::shared_ptr<Timer> timer) {
    const std::size_t before = queue.size();
    SweepBeforeGrowing(queue);
    // Removing entries from the middle breaks the heap order, so it is rebuilt, but only if the
    // sweep took something out.
    if (queue.size() != before) std::make_heap(queue.begin(), queue.end(), FiresLater);
    queue.push_back(std::move(timer));
    std::push_heap(queue.begin(), queue.end(), FiresLater);
}

void Scheduler::FireDue() {
    const double now = Clock::Get().Time() + kSlack;
    while (!queue.empty() && queue.front()->due <= now) {
        std::pop_heap(queue.begin(), queue.end(), FiresLater);
        auto timer = std::move(queue.back());
        queue.pop_back();
        timer->Fire();
        if (!timer->IsActive()) continue;
        // Counted from the due time, not from now, so late frames add no drift. With an interval
        // of 0.5, due at 10.5 and now 11.6, it fires for 10.5, 11.0 and 11.5 in this frame and is
        // next due at 12.0.
        timer->due += timer->interval;
        Enqueue(std::move(timer));
    }
}

void Scheduler::FireOlderThanFrame(Timers& list) {
    const auto frame = Clock::Get().Frame();
    // By index: a callback may append to the list.
    for (std::size_t i = 0; i < list.size() && list[i]->startFrame < frame; ++i) list[i]->Fire();
    std::erase_if(list, [](const auto& timer) { return !timer->IsActive(); });
}

}  // namespace hexward
