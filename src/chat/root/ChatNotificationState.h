#pragma once

#include "chat/api/SocialApiClient.h"
#include "platform/async/Completion.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// What one chat session keeps for the badge and the notification settings: the unread count, the chat's and the
/// general notification preferences, and the reports of whether the coach is looking. Its flows never fail: a failed
/// read keeps what was there. Once disposed, late answers change nothing and tell nobody.
///
/// Held by a shared pointer, which each flow keeps while it waits, so that the session may end meanwhile.
class ChatNotificationState final : public QObject, public std::enable_shared_from_this<ChatNotificationState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chat's session")
    Q_PROPERTY(int unreadCount READ UnreadCount NOTIFY changed)
    Q_PROPERTY(bool pushEnabled READ PushEnabled NOTIFY changed)
    Q_PROPERTY(bool generalEnabled READ GeneralEnabled NOTIFY changed)
    Q_PROPERTY(bool preferencesLoaded READ PreferencesLoaded NOTIFY changed)
    Q_PROPERTY(bool preferencesBusy READ PreferencesBusy NOTIFY changed)
    Q_PROPERTY(QString preferencesError READ PreferencesError NOTIFY changed)

public:
    /// `confirmedGeneral` hears the general preference each time the server's preferences are applied.
    ChatNotificationState(std::shared_ptr<SocialApiClient> api, std::function<void(bool)> confirmedGeneral);

    /// Names this session in the presence reports.
    const QString& SessionId() const { return _sessionId; }
    int UnreadCount() const { return _unreadCount; }
    bool PushEnabled() const { return _pushEnabled; }
    bool GeneralEnabled() const { return _generalEnabled; }
    bool PreferencesLoaded() const { return _preferencesLoaded; }
    bool PreferencesBusy() const { return _readingPreferences || _savingPreferences; }
    const QString& PreferencesError() const { return _preferencesError; }

    /// Asked during a read, it reads once more afterwards, however often it was asked, and drops the first answer.
    Task<> RefreshUnreadAsync();
    /// Not while the preferences are being read or saved.
    Task<> LoadPreferencesAsync();
    /// Shows the new values at once, and the old ones again if the server refuses. Only once the preferences were
    /// read, and not while they are being read or saved.
    Task<> SetPreferencesAsync(bool chatEnabled, bool generalEnabled);
    Task<> SetPushEnabledAsync(bool enabled);
    Task<> SetGeneralEnabledAsync(bool enabled);
    /// One report at a time: wishes made meanwhile become one more report, of the latest. Ends with the reports of
    /// this sender, also the last one queued before disposal.
    Completion<> SetForegroundAsync(bool foreground);

    static QString BadgeText(int count);

    void Dispose();

signals:
    /// The count, the preferences, their busy state or their error changed.
    void changed();

private:
    void Apply(const ChatNotificationPreferencesDto& preferences);
    Task<> SendPresenceAsync(Completion<> sent);

    std::shared_ptr<SocialApiClient> _api;
    QString _sessionId;
    Completion<> _presence;
    bool _sendingPresence = false;
    bool _presenceRequested = false;
    bool _desiredForeground = false;
    bool _disposed = false;
    bool _readingUnread = false;
    bool _refreshUnreadAgain = false;
    bool _readingPreferences = false;
    bool _savingPreferences = false;
    int _unreadCount = 0;
    bool _pushEnabled = true;
    bool _generalEnabled = true;
    std::function<void(bool)> _confirmedGeneral;
    bool _preferencesLoaded = false;
    QString _preferencesError;
};
