#pragma once

#include "platform/notifications/NotificationCenter.h"
#include "platform/time/Timer.h"

#include <QHash>
#include <QObject>

#include <map>

/// Hands notifications to the desktop's service over D-Bus or, where there is none, to the log. They fire only while
/// the game runs. A desktop asks for no permission.
class DesktopNotificationCenter final : public QObject, public NotificationCenter {
    Q_OBJECT

public:
    void Initialize(int presentation, const NotificationChannelSettings& defaultChannel) override;
    void RegisterChannel(const NotificationChannelSettings& channel) override;

    bool HasPermission() const override { return true; }
    Task<bool> RequestPermission() override;

    int Schedule(const LocalNotification& notification) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void ClearDelivered() override;
    void OpenSettings() override;
    void Present(const LocalNotification& notification, Action<> opened, Action<> unshown) override;

private slots:
    void OnActionInvoked(uint shown, const QString& action);

private:
    int UnusedId() const;
    void Deliver(const LocalNotification& notification, Action<> opened = {}, Action<> unshown = {});
    /// The desktop tells of every notification's action, also other apps'.
    void ListenForActions();
    void WriteToLog(const LocalNotification& notification) const;

    bool _playsSound = false;
    QHash<QString, NotificationChannelSettings> _channels;
    std::map<int, Timer> _scheduled;
    /// The desktop's own ids of what it shows.
    QList<uint> _delivered;
    /// What opening each of those that can be opened does.
    QHash<uint, Action<>> _openers;
    bool _isListening = false;
};
