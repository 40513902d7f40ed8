/*
 * Gives each training category a fixed notification id and cancels by it. The four listed
 * categories take 730000 to 730003 from their place in the list, so reordering it would change
 * their ids. ClearAll covers just these four.
 */
#include "foundation/notifications/TrainingReminderScheduler.h"

#include "foundation/notifications/INotificationService.h"
#include "platform/core/Log.h"

#include <QStringList>

namespace {

const QStringList Categories{u"goalkeeper"_s, u"defender"_s, u"midfielder"_s, u"forward"_s};
constexpr int OtherIds = 1000;

} // namespace

int TrainingReminderScheduler::NotificationId(const QString& category) {
    const qsizetype index = Categories.indexOf(category.toLower());
    // Any other category gets 4 plus a checksum below 1000, so 730004 to 731003. Case doesn't
    // matter for a listed name, but the checksum is taken from the text as given.
    return IdBase + static_cast<int>(index >= 0 ? index : Categories.size() + qChecksum(category.toUtf8()) % OtherIds);
}

void TrainingReminderScheduler::CancelForCategory(const QString& category) {
    auto* notifications = ServiceLocator::TryFind<INotificationService>();
    if (notifications && !category.isEmpty()) {
        notifications->Cancel(NotificationId(category));
    }
}

void TrainingReminderScheduler::ClearAll() {
    Log::Isolate([] { std::ranges::for_each(Categories, CancelForCategory); });
}
