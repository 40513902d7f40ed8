/*
 * Keeps one number per account, where 1 means on and a missing value counts as on. An empty
 * account reads as off and can't be changed. Confirm stores the choice before applying it, because
 * Schedule asks Enabled again for each notification that is brought back.
 */
#include "foundation/notifications/GeneralNotificationPreferences.h"

#include "foundation/notifications/NotificationService.h"
#include "foundation/store/Keys.h"
#include "platform/core/Strings.h"

QString GeneralNotificationPreferences::Key(const QString& account) {
    return u"GeneralNotificationsEnabled."_s + account;
}

bool GeneralNotificationPreferences::Enabled(const QString& account) {
    return !account.isEmpty() && Preferences::Instance()->GetInt(Key(account), 1) == 1;
}

void GeneralNotificationPreferences::Confirm(const QString& account, bool enabled) {
    if (!account.isEmpty() && account == DataManager::Get<PlayerId>()) {
        Preferences::Instance()->SetInt(Key(account), enabled ? 1 : 0);
        NotificationService::ApplyGeneralPreference(account, enabled);
    }
}
