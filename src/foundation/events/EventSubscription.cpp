/*
 * Connects a set of handlers to the bus as a single listener and passes each event to all of them
 * in order of addition.
 */
#include "foundation/events/EventSubscription.h"

void EventSubscription::Clear() {
    _handlers.clear();
    if (auto* bus = ServiceLocator::TryFind<EventService>()) {
        bus->UnregisterEventListener(this);
    }
}

void EventSubscription::Add(Action<const IEvent&> handler) {
    _handlers.append(std::move(handler));
    if (auto* bus = ServiceLocator::TryFind<EventService>()) {
        // Repeated for every handler, which the bus tolerates by ignoring duplicates.
        bus->RegisterEventListener(this);
    }
}

void EventSubscription::OnEvent(const IEvent& event, EventSender) {
    const auto handlers = _handlers; // A handler may end the subscription.
    for (const auto& handler : handlers) {
        handler(event);
    }
}
