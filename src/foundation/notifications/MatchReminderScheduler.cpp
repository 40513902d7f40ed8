/*
 * Cancels both ids of every slot, from 720001 and 720002 for slot 0 to 720041 and 720042 for slot
 * 4, scheduled or not. Without a notification service it does nothing.
 */
#include "foundation/notifications/MatchReminderScheduler.h"

#include "foundation/notifications/INotificationService.h"
#include "platform/core/Log.h"

void MatchReminderScheduler::Clear() {
    if (auto* notifications = ServiceLocator::TryFind<INotificationService>()) {
        Log::Isolate([notifications] {
            for (int slot = 0; slot < MaxSlots; ++slot) {
                notifications->Cancel(SoonId(slot));
                notifications->Cancel(KickoffId(slot));
            }
        });
    }
}
