/*
 * Handles what a coach has of the chat apart from any one room: the unread count, presence, the
 * right to write, notification preferences and tickets for the websocket. Apart from the unread
 * count, which is summed over the rooms, the handlers work on the coach's chat account or the
 * world's ticket list.
 */
#include "devserver/Routes.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

#include <QUuid>

namespace devserver {
namespace {

/// Presence that no device has repeated for this long is forgotten.
constexpr std::chrono::seconds PresenceKept = 1h;

QJsonValue Unread(const Call& call) {
    const QString coachId = call.Caller().id;
    int count = 0;
    for (const ChatRoom& room : call.world.chatRooms) {
        // Rooms that the coach isn't a member of add nothing.
        count += room.MemberOf(coachId) ? UnreadOf(room, coachId) : 0;
    }
    return QJsonObject{{"unread_count", count}};
}

QJsonValue Presence(const Call& call) {
    const ChatPresence presence{call.Text("session_id"), call.Flag("foreground"), call.now};
    QList<ChatPresence>& known = call.world.chatAccounts[call.Caller().id].presence;
    // Dropping the session's earlier entry keeps one per session. Others go once they are over an
    // hour old: one from 10:00 is still kept at 11:00 sharp, but not a second later.
    known.removeIf([&](const ChatPresence& other) {
        return other.sessionId == presence.sessionId || other.at.addSecs(PresenceKept.count()) < call.now;
    });
    known.append(presence);
    return QJsonObject{{"session_id", presence.sessionId}, {"foreground", presence.isForeground}};
}

QJsonValue Capabilities(const Call& call) {
    const QString coachId = call.Caller().id;
    // An empty reason means that the coach may write. A mute is named first, even when there is no
    // live room either.
    const QString reason = call.world.chatAccounts[coachId].isMuted ? u"chat_muted"_s
                           : LiveRoomOf(call.world, coachId)        ? QString()
                                                                    : u"no_live_room"_s;
    return QJsonObject{{"can_write", reason.isEmpty()}, {"reason", WireText(reason)}};
}

QJsonObject PreferencesDocument(const ChatAccount& account) {
    return {{"chat_enabled", account.chatEnabled}, {"general_enabled", account.generalEnabled}};
}

QJsonValue Preferences(const Call& call) {
    return PreferencesDocument(call.world.chatAccounts[call.Caller().id]);
}

QJsonValue SetPreferences(const Call& call) {
    // Both flags are read before the account is touched, so that the two settings change together.
    const bool chatEnabled = call.Flag("chat_enabled");
    const bool generalEnabled = call.Flag("general_enabled");
    ChatAccount& account = call.world.chatAccounts[call.Caller().id];
    account.chatEnabled = chatEnabled;
    account.generalEnabled = generalEnabled;
    return PreferencesDocument(account);
}

QJsonValue Ticket(const Call& call) {
    const QString ticket = QUuid::createUuid().toString(QUuid::Id128);
    // The world keeps a digest; the ticket itself is only in this answer, so a client that loses
    // it has to ask for another.
    const ChatTicket kept{Session::Digest(ticket), call.Caller().id, call.now.addSecs(ChatTicket::Lifetime.count())};
    // Clears out expired tickets of all coaches whenever a new one is issued, so unused ones don't
    // pile up.
    call.world.chatTickets.removeIf([&](const ChatTicket& old) { return old.expiresAt <= call.now; });
    call.world.chatTickets.append(kept);
    return QJsonObject{
        {"ticket", ticket}, {"expires_at", WireTime(kept.expiresAt)}, {"websocket_path", ChatTicket::SocketPath}};
}

} // namespace

void AddChatAccountRoutes(Router& router) {
    router.Add(u"GET /api/v1/chat/unread"_s, Unread);
    router.Add(u"PUT /api/v1/chat/presence"_s, Presence);
    router.Add(u"GET /api/v1/chat/capabilities"_s, Capabilities);
    router.Add(u"GET /api/v1/notification-preferences"_s, Preferences);
    router.Add(u"PUT /api/v1/notification-preferences"_s, SetPreferences);
    router.Add(u"POST /api/v1/chat/session-tickets"_s, Ticket);
}

} // namespace devserver
