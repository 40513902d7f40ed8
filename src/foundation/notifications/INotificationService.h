#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"
#include "platform/time/Instant.h"

#include <optional>

/// The numbers are stored in the journal.
enum class NotificationChannel { General = 0, Reminders = 1, LeagueChat = 2 };

struct NotificationRequest {
    QString Title;
    QString Body;
    TimeSpan FireIn{};
    NotificationChannel Channel = NotificationChannel::General;
    /// Fires again after every FireIn.
    bool Repeats = false;
    std::optional<int> Id;
};

/// The game's local notifications. A failure of the platform is logged and never reaches the caller.
class INotificationService : public IService {
public:
    virtual bool HasPermission() const = 0;
    virtual bool HasRequestedPermission() const = 0;
    virtual Task<bool> RequestPermissionAsync() = 0;

    /// The notification's id; none when nothing was scheduled.
    virtual std::optional<int> Schedule(const NotificationRequest& request) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void ClearDelivered() = 0;
    virtual void OpenSettings() = 0;
};
