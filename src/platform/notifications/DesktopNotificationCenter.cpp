/*
 * Shows notifications through the desktop's D-Bus service and writes them to the log when that
 * fails. Scheduled ones wait in timers under the game's id, while presented ones skip that step;
 * both end up in Deliver, which keeps the id that the desktop answers with. That second id,
 * unrelated to the first, is what ClearDelivered closes and what finds the callback once a
 * notification is opened.
 */
#include "platform/notifications/DesktopNotificationCenter.h"

#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/device/SessionBus.h"

#include <QDBusConnection>
#include <QDBusPendingReply>

namespace {

/// The game's own ranges of ids all lie above this.
constexpr int PickedIdsEnd = 700'000;

// Returns before the desktop has answered; a caller that needs the result has to watch the pending
// call.
QDBusPendingCall CallDesktop(const QString& method, const QVariantList& arguments) {
    const QString service = u"org.freedesktop.Notifications"_s;
    QDBusMessage call = QDBusMessage::createMethodCall(service, u"/org/freedesktop/Notifications"_s, service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

void DesktopNotificationCenter::Initialize(int presentation, const NotificationChannelSettings& defaultChannel) {
    _playsSound = (presentation & Sound) != 0;
    RegisterChannel(defaultChannel);
}

void DesktopNotificationCenter::RegisterChannel(const NotificationChannelSettings& channel) {
    _channels.insert(channel.id, channel);
}

Task<bool> DesktopNotificationCenter::RequestPermission() {
    co_return HasPermission();
}

int DesktopNotificationCenter::Schedule(const LocalNotification& notification) {
    const int id = notification.id ? *notification.id : UnusedId();
    // A repeating notification holds its id until it is cancelled, while a single one gives it up
    // as it fires.
    if (notification.repeats) {
        _scheduled[id].Every(notification.delay, [this, notification] { Deliver(notification); });
    } else {
        _scheduled[id].Once(notification.delay, [this, notification, id] {
            CancelScheduled(id);
            Deliver(notification);
        });
    }
    return id;
}

void DesktopNotificationCenter::CancelScheduled(int id) {
    _scheduled.erase(id);
}

// Stops only what still waits in a timer; what the desktop already shows is left to
// ClearDelivered.
void DesktopNotificationCenter::CancelAllScheduled() {
    _scheduled.clear();
}

void DesktopNotificationCenter::ClearDelivered() {
    for (const uint shown : std::exchange(_delivered, {})) {
        CallDesktop(u"CloseNotification"_s, {shown});
    }
}

void DesktopNotificationCenter::OpenSettings() {
    Log::Warning(u"[Notifications] A desktop has no settings page for the notifications of one game."_s);
}

// By chance rather than by counting, as the ids of earlier runs are still remembered.
int DesktopNotificationCenter::UnusedId() const {
    const int id = Random::Range(1, PickedIdsEnd);
    // Draws again while the id belongs to a waiting notification, whose timer Schedule would
    // otherwise take over.
    return _scheduled.contains(id) ? UnusedId() : id;
}

void DesktopNotificationCenter::Present(const LocalNotification& notification, Action<> opened, Action<> unshown) {
    Deliver(notification, std::move(opened), std::move(unshown));
}

// Without a bus, unshown runs before this returns; when the desktop refuses the call, it runs
// later, from the reply.
void DesktopNotificationCenter::Deliver(const LocalNotification& notification, Action<> opened, Action<> unshown) {
    if (!HasSessionBus() || !QDBusConnection::sessionBus().isConnected()) {
        WriteToLog(notification);
        if (unshown) {
            unshown();
        }
        return;
    }
    // Done before the notification is sent, so that its action can't come before anyone listens.
    if (opened) {
        ListenForActions();
    }

    const uint replacesNone = 0;
    const int defaultTimeout = -1;
    const QVariantMap hints{{u"suppress-sound"_s, !_playsSound}};
    const QString body = notification.text.toHtmlEscaped(); // The desktop reads it as markup.
    auto* call = new QDBusPendingCallWatcher(
        CallDesktop(u"Notify"_s,
                    {u"Kickvale"_s, replacesNone, QString(), notification.title, body,
                     opened ? QStringList{u"default"_s, u"Open"_s} : QStringList(), hints, defaultTimeout}),
        this);
    // The lambda holds copies, because the reply comes after this method has returned and the
    // caller's notification may be gone.
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, notification, opened, unshown] {
        if (const QDBusPendingReply<uint> shown = *call; shown.isValid()) {
            _delivered.append(shown.value());
            if (opened) {
                _openers.insert(shown.value(), opened);
            }
        } else {
            WriteToLog(notification);
            if (unshown) {
                unshown();
            }
        }
        call->deleteLater();
    });
}

void DesktopNotificationCenter::ListenForActions() {
    // The flag lets only the first call connect; a second connection would run the slot twice for
    // one action.
    if (!std::exchange(_isListening, true)) {
        const QString path = u"/org/freedesktop/Notifications"_s;
        QDBusConnection::sessionBus().connect({}, path, u"org.freedesktop.Notifications"_s, u"ActionInvoked"_s, this,
                                              SLOT(OnActionInvoked(uint, QString)));
    }
}

void DesktopNotificationCenter::OnActionInvoked(uint shown, const QString& action) {
    // Ids of other apps' notifications arrive here too and have no entry in the table.
    if (action == u"default" && _openers.contains(shown)) {
        // Taken out before it runs, so a repeated action for the same id does nothing.
        _openers.take(shown)();
    }
}

void DesktopNotificationCenter::WriteToLog(const LocalNotification& notification) const {
    // A push that is shown at once comes on no channel of the game's.
    const QString channel = _channels.value(notification.channelId).name;
    // Channel "News", title "Gift" and text "Open it" give "News: Gift: Open it" after the tag,
    // and without a channel name "Gift: Open it". One arg call fills all three places, so a "%2"
    // inside a title stays as it is.
    Log::Info(u"[Notifications] %1%2: %3"_s.arg(channel.isEmpty() ? QString() : channel + u": "_s, notification.title,
                                                notification.text));
}
