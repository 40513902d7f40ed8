#pragma once

#include "platform/notifications/NotificationCenter.h"

#include <QMap>
#include <QStringList>

#include <stdexcept>

/// Keeps what is scheduled by id, and throws from every call while broken.
class FakeNotificationCenter final : public NotificationCenter {
public:
    void Initialize(int, const NotificationChannelSettings& channel) override { RegisterChannel(channel); }
    void RegisterChannel(const NotificationChannelSettings& channel) override { Working().channels.append(channel.id); }
    bool HasPermission() const override { return isPermitted; }
    Task<bool> RequestPermission() override { co_return bool(Working().isPermitted); }
    void CancelScheduled(int id) override { Working().scheduled.remove(id); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void ClearDelivered() override {}
    void OpenSettings() override {}
    void Present(const LocalNotification& notification, Action<> opened, Action<> unshown) override {
        if (Working().refusesToShow) {
            unshown();
            return;
        }
        presented.append({notification, std::move(opened)});
    }

    int Schedule(const LocalNotification& notification) override {
        return Working().scheduled.insert(notification.id.value_or(77), notification).key();
    }

    QStringList channels;
    QMap<int, LocalNotification> scheduled;
    /// Shown at once, each with what opening it does.
    QList<std::pair<LocalNotification, Action<>>> presented;
    bool isPermitted = true;
    /// As a desktop without a notification service: what is presented isn't shown.
    bool refusesToShow = false;
    bool isBroken = false;

private:
    FakeNotificationCenter& Working() { return isBroken ? throw std::runtime_error("broken") : *this; }
};
