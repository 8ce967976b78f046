#include "engine/reactive/Task.h"

#include <algorithm>

namespace hexward {
namespace {

// Less than any frame that runs, and more than one that is paused.
constexpr double kShortestWait = 1e-5;

Wait ResumeAfter(double seconds) {
    return Wait([seconds](Lifetime& owner, Callback resume) { After(owner, seconds, std::move(resume)); });
}

}  // namespace

// A running task together with all the tasks it is waiting on, whose frames it owns through its own.
class Routine final : public Connection, public std::enable_shared_from_this<Routine> {
public:
    Routine(Task<> task, Origin origin) : task(std::move(task)), origin(origin) {}

    void Start() {
        if (!IsActive()) return;
        task->frame.promise().routine = this;
        Resume(task->frame);
    }

    Callback Resumer(std::coroutine_handle<> waiting) {
        return [weak = weak_from_this(), waiting] {
            if (const auto routine = weak.lock(); routine && routine->IsActive()) routine->Resume(waiting);
        };
    }

    Lifetime waits;

private:
    void Resume(std::coroutine_handle<> waiting) {
        running = true;
        waiting.resume();
        running = false;
        if (task->frame.done()) {
            Guarded(origin, [this] { task->await_resume(); });
            End();
        }
        if (!IsActive()) task.reset();
    }

    void OnEnd() override {
        waits.Close();
        // A routine that ends itself runs on to its next wait, and is destroyed there.
        if (!running) task.reset();
    }

    std::optional<Task<>> task;
    Origin origin;
    bool running = false;
};

Subscription Run(Lifetime& owner, Task<> task, Origin origin) {
    const auto routine = std::make_shared<Routine>(std::move(task), origin);
    Subscription subscription = owner.Own(routine);
    routine->Start();
    return subscription;
}

void Wait::Suspend(Routine& routine, std::coroutine_handle<> waiting) const {
    arrange(routine.waits, routine.Resumer(waiting));
}

Wait Seconds(double seconds) {
    return ResumeAfter(std::max(seconds, kShortestWait));
}

Wait NextFrame() {
    return ResumeAfter(0);
}

}  // namespace hexward
