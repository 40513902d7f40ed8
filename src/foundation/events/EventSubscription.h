#pragma once

#include "foundation/events/EventService.h"
#include "platform/core/Action.h"

/// Listens to the bus for as long as it lives. Keep it as a member of whatever its handlers touch:
///
///     _events.On<WalletChangedEvent>([this] { UpdateLabels(); });
class EventSubscription final : public IEventListener {
public:
    EventSubscription() = default;
    ~EventSubscription() override { Clear(); }
    Q_DISABLE_COPY_MOVE(EventSubscription)

    /// The handler takes the event or nothing. Without a registered bus it is never called.
    template <std::derived_from<IEvent> Event, class Handler>
    void On(Handler handler) {
        Add([handler = std::move(handler)](const IEvent& event) {
            if (const auto* wanted = dynamic_cast<const Event*>(&event)) {
                if constexpr (std::invocable<Handler>) {
                    handler();
                } else {
                    handler(*wanted);
                }
            }
        });
    }

    void Clear();

private:
    void Add(Action<const IEvent&> handler);
    void OnEvent(const IEvent& event, EventSender sender) override;

    QList<Action<const IEvent&>> _handlers;
};
