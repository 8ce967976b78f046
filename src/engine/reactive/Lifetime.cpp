/*
 * Ends connections through their owner or early through a handle; both paths meet in one call that
 * takes effect only once, so either may come first.
 */
#include "engine/reactive/Lifetime.h"

#include <utility>

namespace hexward {

void Connection::End() {
    if (!active) return;
    // Cleared before OnEnd, so that a nested call returns at once.
    active = false;
    --activeCount;
    OnEnd();
}

bool Subscription::IsActive() const {
    const auto held = connection.lock();
    return held && held->IsActive();
}

void Subscription::Dispose() const {
    if (const auto held = connection.lock()) held->End();
}

Subscription Lifetime::Own(std::shared_ptr<Connection> connection) {
    if (closed) {
        connection->End();
        return {};
    }
    SweepBeforeGrowing(connections);
    return Subscription(connections.emplace_back(std::move(connection)));
}

void Lifetime::DisposeAll() {
    // Ending a routine destroys its locals, which may reach back into this lifetime.
    for (const auto& connection : std::exchange(connections, {})) connection->End();
}

void Lifetime::Close() {
    // Set first, so that whatever is handed over during the endings is ended too.
    closed = true;
    DisposeAll();
}

}  // namespace hexward
