// Routines and awaited tasks, as coroutines that end with their owner.
//
//     Task<> Lamp::Blink() {
//         for (;;) {
//             Toggle();
//             co_await Seconds(0.5);
//         }
//     }
//     Run(*this, Blink());
//
// A coroutine outlives the call that made it: take its arguments by value, and do not write one as a capturing lambda.
#pragma once

#include "engine/reactive/Scheduler.h"
#include "engine/reactive/Subject.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace hexward {

class Routine;

struct TaskPromiseBase {
    struct ResumeAwaiter : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
            return done.promise().awaiter;
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    Routine* routine = nullptr;
    std::coroutine_handle<> awaiter = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return *std::move(result); }

    std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
    void TakeResult() {}
};

// Work that begins when it is awaited or handed to `Run`.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiter) {
        frame.promise().routine = awaiter.promise().routine;
        frame.promise().awaiter = awaiter;
        return frame;
    }

    T await_resume() {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        return frame.promise().TakeResult();
    }

private:
    friend class Routine;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// Runs `task` up to its first wait, and on from there for as long as `owner` lives. An exception ends it and is logged.
Subscription Run(Lifetime& owner, Task<> task, Origin origin = Origin::Caller());

// The same for a task whose result nobody needs.
template <class T>
Subscription Run(Lifetime& owner, Task<T> task, Origin origin = Origin::Caller()) {
    const auto dropResult = [](Task<T> inner) -> Task<> { co_await inner; };
    return Run(owner, dropResult(std::move(task)), origin);
}

// Suspends a routine until something calls it back.
class Wait {
public:
    // Sets up the call back, under an owner that ends with the routine.
    using Arrange = std::function<void(Lifetime& owner, Callback resume)>;

    explicit Wait(Arrange arrange) : arrange(std::move(arrange)) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        Suspend(*waiting.promise().routine, waiting);
    }
    void await_resume() const noexcept {}

private:
    void Suspend(Routine& routine, std::coroutine_handle<> waiting) const;

    Arrange arrange;
};

// In game time, and never less than until the next frame in which that passes.
Wait Seconds(double seconds);
// Paused or not.
Wait NextFrame();

// Waits for the stream to complete, and gives the last value that passed meanwhile.
template <class T>
Task<T> LastValue(Stream<T> stream) {
    T last{};
    const Wait completion([&](Lifetime& owner, Callback resume) {
        const auto keep = [&last](const T& value) { last = value; };
        stream.Subscribe(owner, keep, std::move(resume));
    });
    if (!stream.IsCompleted()) co_await completion;
    co_return last;
}

}  // namespace hexward
