#pragma once

#include "chat/root/ChatNotificationRunner.h"
#include "chat/root/ChatNotificationState.h"

class HttpManager;
class ISocialConversation;

/// One chat session, for the player who was stored when it began: the chat's REST client, the unread count, the
/// preferences and the presence reports. Ending it reports the coach away, withdraws the player's scheduled local
/// notifications and closes the chat's dialogs; its client goes once that last report is through. Destroyed without
/// that, at the end of the run, it only falls silent.
class SocialSession {
public:
    /// Reads the preferences at once. `playerChanged` is called when another player is stored, and `eachTick` at each
    /// of the runner's looks while the same one is.
    SocialSession(HttpManager& http, const QString& apiBaseUrl, Action<> playerChanged, Action<> eachTick = {});
    ~SocialSession();
    Q_DISABLE_COPY_MOVE(SocialSession)

    SocialApiClient& Api() const { return *_api; }
    /// Without a trailing "/"; empty when none was given.
    const QString& ApiBase() const { return _apiBase; }
    ChatNotificationState& Notifications() const { return *_notifications; }

    /// `ended` runs once the session has let go of all but its dialogs, which close after it.
    void Dispose(const Action<>& ended);

    /// The chat window that is open, or a new one; none once the session has ended or where no window can be shown.
    ISocialConversation* GetConversation();
    /// The report dialog of a coach ("user") or a message, where dialogs can be shown; a coach has no version.
    void OpenReport(const QString& kind, const QString& id, std::optional<int> version);

private:
    static Task<> EndApiSession(std::shared_ptr<SocialApiClient> api, Completion<> endPresence);

    std::shared_ptr<SocialApiClient> _api;
    QString _apiBase;
    bool _disposed = false;
    std::unique_ptr<ChatNotificationRunner> _runner;
    std::shared_ptr<ChatNotificationState> _notifications;
};
