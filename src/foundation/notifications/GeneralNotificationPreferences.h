#pragma once

#include <QString>

/// Each player's switch for all notifications but the league chat's.
namespace GeneralNotificationPreferences {

QString Key(const QString& account);
bool Enabled(const QString& account);

/// Stores and applies the signed-in player's choice, even an unchanged one: that is what brings their notifications
/// back after a start.
void Confirm(const QString& account, bool enabled);

} // namespace GeneralNotificationPreferences
