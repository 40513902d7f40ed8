#pragma once

#include "chat/root/SocialSession.h"
#include "foundation/services/StartupParticipants.h"

#include <QObject>

/// The root of the league chat, for the whole run: it holds at most one chat session, for the signed-in player. The
/// start-up begins one before the menu loads; it ends when another player is stored, or when a new one replaces it.
class SocialBootstrap final : public QObject, public ISocialBootstrap {
    Q_OBJECT

public:
    /// Ends the live session first.
    void Initialize(HttpManager& http, const QString& apiBaseUrl) override;
    /// Ends the live session, if there is one.
    void Shutdown();

    /// None while no session is live.
    SocialSession* Current() const { return _current.get(); }
    ChatNotificationState* NotificationState() const { return _current ? &_current->Notifications() : nullptr; }

    void RefreshUnread() const;
    /// The chat window on its rooms page.
    void OpenChat() const;

signals:
    /// A session began or ended: whoever shows its state binds anew.
    void sessionChanged();

private:
    void DisposeCurrent();

    std::unique_ptr<SocialSession> _current;
};
