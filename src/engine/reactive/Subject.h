// Streams of values: subjects publish, observers subscribe for as long as their owner lives.
#pragma once

#include "engine/reactive/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hexward {

// The receiving side of a subject. Copies are cheap, and outlive the subject safely.
template <class T>
class Stream {
public:
    using Handler = std::function<void(const T&)>;
    using Predicate = std::function<bool(const T&)>;

    // Observers are served in the order in which they subscribed.
    Subscription Subscribe(Lifetime& owner, Handler onValue, std::function<void()> onComplete = {}) const {
        return Add(owner, std::make_shared<Observer>(filter, std::move(onValue), std::move(onComplete), false));
    }

    // For the first value only.
    Subscription SubscribeOnce(Lifetime& owner, Handler onValue) const {
        return Add(owner, std::make_shared<Observer>(filter, std::move(onValue), nullptr, true));
    }

    Stream Where(Predicate predicate) const {
        if (!filter) return {channel, std::move(predicate)};
        return {channel, [first = filter, predicate](const T& value) { return first(value) && predicate(value); }};
    }

    Stream WhereEquals(T wanted) const {
        return Where([wanted](const T& value) { return value == wanted; });
    }

    bool IsCompleted() const { return channel->completed; }

protected:
    struct Observer final : Connection {
        Observer(Predicate filter, Handler onValue, std::function<void()> onComplete, bool once)
            : filter(std::move(filter)), onValue(std::move(onValue)), onComplete(std::move(onComplete)), once(once) {}

        void Receive(const T& value) {
            if (!IsActive() || (filter && !filter(value))) return;
            if (once) End();
            onValue(value);
        }
        void Complete() {
            if (!IsActive()) return;
            End();
            if (onComplete) onComplete();
        }

        Predicate filter;
        Handler onValue;
        std::function<void()> onComplete;
        bool once;
    };

    struct Channel {
        std::vector<std::shared_ptr<Observer>> observers;
        std::optional<T> last;
        bool replays = false;
        bool completed = false;
        // While this is above 0, `observers` may grow but not shift.
        int visits = 0;

        // Visits those subscribed right now, whatever they do to the list meanwhile.
        template <class Visit>
        void ForEachObserver(Visit visit) {
            struct Scope {
                int& visits;
                ~Scope() { --visits; }
            } scope{++visits};
            for (std::size_t i = 0, count = observers.size(); i < count; ++i) visit(*observers[i]);
        }
    };

    Stream(std::shared_ptr<Channel> channel, Predicate filter)
        : channel(std::move(channel)), filter(std::move(filter)) {}

    std::shared_ptr<Channel> channel;

private:
    Subscription Add(Lifetime& owner, const std::shared_ptr<Observer>& observer) const {
        Subscription subscription = owner.Own(observer);
        if (channel->completed) {
            observer->Complete();
            return subscription;
        }
        if (channel->visits == 0) SweepBeforeGrowing(channel->observers);
        channel->observers.push_back(observer);
        if (const std::optional<T> last = channel->last) observer->Receive(*last);
        return subscription;
    }

    Predicate filter;
};

// Hands each value to those subscribed at that moment. An observer's exception reaches the publisher.
template <class T>
class Subject : public Stream<T> {
public:
    Subject() : Stream<T>(std::make_shared<typename Stream<T>::Channel>(), nullptr) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // By value: an observer may change or destroy whatever the value was read from.
    void Publish(T value) {
        const auto held = this->channel;
        if (held->completed) return;
        if (held->replays) held->last = value;
        held->ForEachObserver([&value](auto& observer) { observer.Receive(value); });
    }

    // Ends the stream. Later values are dropped.
    void Complete() {
        const auto held = this->channel;
        held->completed = true;
        held->ForEachObserver([](auto& observer) { observer.Complete(); });
    }
};

// Also hands the last value, if there was one, to each new observer.
template <class T>
class ReplayingSubject : public Subject<T> {
public:
    ReplayingSubject() { this->channel->replays = true; }
};

// Always has a current value, and hands it to each new observer.
template <class T>
class ValueSubject : public ReplayingSubject<T> {
public:
    explicit ValueSubject(T first) { this->channel->last.emplace(std::move(first)); }

    const T& Value() const { return *this->channel->last; }
};

}  // namespace hexward
