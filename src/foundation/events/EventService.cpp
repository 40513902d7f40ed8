/*
 * Keeps listener pointers without owning them and delivers each event before PropagateEvent
 * returns. Null and duplicate registrations are ignored, so one unregistration is enough.
 */
#include "foundation/events/EventService.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

void EventService::RegisterEventListener(IEventListener* eventListener) {
    if (eventListener && !_eventListeners.contains(eventListener)) {
        _eventListeners.append(eventListener);
    }
}

void EventService::UnregisterEventListener(IEventListener* eventListener) {
    _eventListeners.removeOne(eventListener);
}

void EventService::PropagateEvent(const IEvent& event, EventSender sender) {
    Log::Debug(u"[EventService] Propagate Event %1 by %2"_s.arg(ShortTypeName(typeid(event)),
                                                                sender.type ? ShortTypeName(*sender.type) : QString()));
    // A listener may register or unregister others during delivery. The copy keeps the iteration
    // valid, and the check below skips those removed meanwhile, whose pointers may dangle.
    const QList<IEventListener*> snapshot = _eventListeners;
    for (IEventListener* listener : snapshot) {
        if (_eventListeners.contains(listener)) {
            Log::Isolate([&] { listener->OnEvent(event, sender); });
        }
    }
}
