#pragma once

#include "chat/root/SocialSession.h"
#include "foundation/services/StartupParticipants.h"

#include <QMap>
#include <QObject>

/// The root of the league chat, for the whole run: it holds at most one chat session, for the signed-in player. The
/// start-up begins one before the menu loads; it ends when another player is stored, or when a new one replaces it.
/// It also takes the chat's pushes, and brings the coach to the room of one that he opened.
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
    /// The chat window on one room.
    void OpenRoom(const QString& roomId) const;

    /// The report of a coach, from the report button of his profile page. Nothing without a live
    /// session.
    void ReportUser(const QString& playerId) const;
    /// The report of a message, at the version that the coach saw. Nothing without a live session.
    void ReportMessage(const QString& messageId, int version) const;

    /// The chat's part of every push that the game receives; `opened` when the coach opened the game by tapping it.
    /// An opened chat push waits for its room to open in the menu, also while no session runs yet.
    void ReceivePush(const QMap<QString, QString>& data, bool opened);
    /// A push of the chat, and its room exactly as the push gives it.
    static bool IsChatPush(const QMap<QString, QString>& data, QString& room);
    /// Opens the room of an opened push once a session runs in the menu, for the player who opened it.
    void TryOpenPendingRoom();

signals:
    /// A session began or ended: whoever shows its state binds anew.
    void sessionChanged();

private:
    void DisposeCurrent();

    std::unique_ptr<SocialSession> _current;
    /// The room of an opened push that has not been shown yet, and the player stored when it was opened.
    QString _pendingRoom;
    QString _pendingPlayer;
};
