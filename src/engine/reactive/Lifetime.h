// Who owns a subscription, a timer or a routine, and the handle that can end one early.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace hexward {

// The link between a source of calls and a callback. Once ended, it is never called again.
class Connection {
public:
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection() { activeCount -= active; }

    bool IsActive() const { return active; }
    void End();

    // In the whole process. It stays flat from level to level unless something leaks.
    static std::size_t ActiveCount() { return activeCount; }

protected:
    Connection() { ++activeCount; }
    virtual void OnEnd() {}

private:
    static inline std::size_t activeCount = 0;
    bool active = true;
};

// Dropping the handle ends nothing: that is the owner's part.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Connection> connection) : connection(std::move(connection)) {}

    bool IsActive() const;
    void Dispose() const;

private:
    std::weak_ptr<Connection> connection;
};

// Ends everything it was given when it is destroyed. Behaviours and systems are lifetimes themselves.
class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime() { Close(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Subscription Own(std::shared_ptr<Connection> connection);

    // Ends all that it owns, oldest first. It can be used again afterwards.
    void DisposeAll();
    // The same, for good: whatever it is given later ends at once.
    void Close();

private:
    std::vector<std::shared_ptr<Connection>> connections;
    bool closed = false;
};

// Call before appending to a list of connections: it drops the ended ones when the list is about to grow, so the
// list stays in proportion to the active ones at a constant cost per entry.
template <class List>
void SweepBeforeGrowing(List& connections) {
    if (connections.size() < connections.capacity()) return;
    std::erase_if(connections, [](const auto& connection) { return !connection->IsActive(); });
    connections.reserve(2 * connections.size());
}

}  // namespace hexward
