#pragma once

#include "foundation/notifications/INotificationService.h"
#include "platform/core/Action.h"
#include "platform/core/ScopedInstance.h"

#include <QList>

class NotificationCenter;
struct PendingLocal;

/// Keeps a journal of what it scheduled for each player, so that it can be withdrawn and brought back. The league chat
/// stays out of the journal and ignores the player's general preference.
class NotificationService final : public INotificationService, public ScopedInstance<NotificationService> {
public:
    NotificationService();

    /// Withdraws a player's notifications but keeps their journal.
    static void SuspendAccount(const QString& account);

    /// Withdraws or brings back the signed-in player's notifications.
    static void ApplyGeneralPreference(const QString& account, bool enabled);

    bool HasPermission() const override;
    bool HasRequestedPermission() const override;
    Task<bool> RequestPermissionAsync() override;
    std::optional<int> Schedule(const NotificationRequest& request) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void ClearDelivered() override;
    void OpenSettings() override;

private:
    void Guarded(const Action<NotificationCenter&>& action) const;
    void CancelPlatform(int id) const;
    void CancelOfferNotifications() const;
    void SaveJournal(const QString& account, QList<PendingLocal> journal) const;

    bool _initialized = false;
};
