#pragma once

#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/ScopedInstance.h"
#include "platform/time/Instant.h"

#include <optional>

struct NotificationChannelSettings {
    enum class Importance { Low = 2, Default = 3, High = 4 };
    enum class LockScreenVisibility { Private = 0, Public = 1 };

    QString id;
    QString name;
    QString description;
    Importance importance = Importance::Default;
    bool showsBadge = true;
    bool bypassesDoNotDisturb = false;
    bool usesLights = false;
    bool vibrates = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct LocalNotification {
    /// Replaces a scheduled notification of the same id. The center picks one when it is absent.
    std::optional<int> id;
    QString title;
    QString text;
    QString channelId;
    TimeSpan delay{};
    bool repeats = false;
};

/// The device's local notifications. Any call may throw. The game runs on a DesktopNotificationCenter.
class NotificationCenter : public ScopedInstance<NotificationCenter> {
public:
    enum Presentation { Badge = 1, Sound = 2, Alert = 4 };

    virtual ~NotificationCenter() = default;

    virtual void Initialize(int presentation, const NotificationChannelSettings& defaultChannel) = 0;
    virtual void RegisterChannel(const NotificationChannelSettings& channel) = 0;

    virtual bool HasPermission() const = 0;
    virtual Task<bool> RequestPermission() = 0;

    /// Answers the notification's id.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void ClearDelivered() = 0;
    virtual void OpenSettings() = 0;

    /// Shows a notification at once, as the system shows a push that comes while the app isn't in front; `opened`
    /// runs when the person opens it, `unshown` when the system couldn't show it. Its delay, id and channel don't
    /// matter.
    virtual void Present(const LocalNotification& notification, Action<> opened, Action<> unshown) = 0;
};
