#pragma once

#include "foundation/services/ServiceLocator.h"

#include <QList>

#include <typeinfo>

struct IEvent {
    virtual ~IEvent() = default;
};

/// Who raised an event: any pointer converts to it.
struct EventSender {
    EventSender() = default;

    template <class T>
    EventSender(const T* sender) : object(sender), type(sender ? &typeid(*sender) : nullptr) {}

    const void* object = nullptr;
    const std::type_info* type = nullptr;
};

class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEvent(const IEvent& event, EventSender sender) = 0;
};

/// The synchronous event bus. Most listeners use it through an EventSubscription.
class EventService final : public IService {
public:
    void RegisterEventListener(IEventListener* eventListener);
    void UnregisterEventListener(IEventListener* eventListener);

    /// Calls the listeners of this moment in the order of their registration. One that throws is logged and passed.
    void PropagateEvent(const IEvent& event, EventSender sender);

private:
    QList<IEventListener*> _eventListeners;
};
