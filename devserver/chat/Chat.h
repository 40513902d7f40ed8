#pragma once

#include "devserver/Literals.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <chrono>
#include <optional>

namespace devserver {

/// Someone who may read and write in a room: the coach, or one of the league's other coaches.
struct ChatMember {
    QString id;
    QString name;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("name", self.name);
    }
};

struct ChatMessage {
    /// A GUID.
    QString id;
    /// From 1 in each room, without gaps: a deleted message keeps its number.
    qint64 seq = 0;
    /// From 1; an edit or a delete adds one.
    int version = 1;
    /// The sender's own id of the send, which makes a repeat of it answer the same message.
    QString clientMessageId;
    QString authorId;
    QString authorName;
    QString kind = u"text"_s;
    /// Empty once deleted.
    QString body;
    /// Of a sticker message.
    QString stickerId;
    int assetVersion = 0;
    QString replyToId;
    QDateTime createdAt;
    /// Invalid until the first edit.
    QDateTime editedAt;
    bool isDeleted = false;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("seq", self.seq);
        field("version", self.version);
        field("clientMessageId", self.clientMessageId);
        field("authorId", self.authorId);
        field("authorName", self.authorName);
        field("kind", self.kind);
        field("body", self.body);
        field("stickerId", self.stickerId);
        field("assetVersion", self.assetVersion);
        field("replyToId", self.replyToId);
        field("createdAt", self.createdAt);
        field("editedAt", self.editedAt);
        field("isDeleted", self.isDeleted);
    }
};

/// One change of a room, with the message as the change left it.
struct ChatEvent {
    /// From 1 in each room, without gaps.
    qint64 seq = 0;
    /// "chat.message.created", "chat.message.updated", "chat.message.deleted" or "chat.room.archived".
    QString type;
    std::optional<ChatMessage> message;

    static void Fields(auto& field, auto& self) {
        field("seq", self.seq);
        field("type", self.type);
        field("message", self.message);
    }
};

/// The chat of one league instance: the coach and the league's other coaches.
struct ChatRoom {
    /// Events beyond these fall below the retention floor.
    static constexpr int KeptEvents = 500;

    /// A GUID.
    QString id;
    QString leagueInstanceId;
    QString name;
    /// The season is over: the room is read-only.
    bool isArchived = false;
    QDateTime openedAt;
    /// The coach first.
    QList<ChatMember> members;
    /// In their order, the first numbered 1.
    QList<ChatMessage> messages;
    /// The kept events, oldest first; those up to `eventFloor` are gone.
    QList<ChatEvent> events;
    qint64 eventFloor = 0;
    /// By member id, the highest message seq read.
    QMap<QString, qint64> readCursors;
    /// The last round that the other coaches have talked about.
    int talkedRound = 0;
    /// When one of them answers the coach's message `answerTo`; invalid when no answer is due.
    QDateTime answerDue;
    QString answerTo;

    qint64 LastEventSeq() const { return events.isEmpty() ? eventFloor : events.last().seq; }
    const ChatMember* MemberOf(const QString& id) const;
    ChatMessage* MessageOf(const QString& id);
    /// The coach's send of that id, or null.
    const ChatMessage* SendOf(const QString& authorId, const QString& clientMessageId) const;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("leagueInstanceId", self.leagueInstanceId);
        field("name", self.name);
        field("isArchived", self.isArchived);
        field("openedAt", self.openedAt);
        field("members", self.members);
        field("messages", self.messages);
        field("events", self.events);
        field("eventFloor", self.eventFloor);
        field("readCursors", self.readCursors);
        field("talkedRound", self.talkedRound);
        field("answerDue", self.answerDue);
        field("answerTo", self.answerTo);
    }
};

/// Where a device of the coach's told that the chat is in front, or not.
struct ChatPresence {
    QString sessionId;
    bool isForeground = false;
    QDateTime at;

    static void Fields(auto& field, auto& self) {
        field("sessionId", self.sessionId);
        field("isForeground", self.isForeground);
        field("at", self.at);
    }
};

/// What a coach has of the chat, whichever room.
struct ChatAccount {
    /// Sends within this time count towards `SendsAWhile`.
    static constexpr std::chrono::seconds SendWindow{10};
    static constexpr int SendsAWhile = 5;

    bool chatEnabled = true;
    bool generalEnabled = true;
    QList<ChatPresence> presence;
    bool isMuted = false;
    /// The coach's sends within the last `SendWindow`.
    QList<QDateTime> recentSends;
    /// For a test: how many of the next tickets that a socket presents are refused.
    int ticketRefusals = 0;

    static void Fields(auto& field, auto& self) {
        field("chatEnabled", self.chatEnabled);
        field("generalEnabled", self.generalEnabled);
        field("presence", self.presence);
        field("isMuted", self.isMuted);
        field("recentSends", self.recentSends);
        field("ticketRefusals", self.ticketRefusals);
    }
};

/// A credential for one websocket, used once.
struct ChatTicket {
    static constexpr std::chrono::seconds Lifetime{60};
    /// Where the websocket is, on the API's own host and port.
    static inline const QString SocketPath = u"/ws"_s;

    QString digest;
    QString coachId;
    QDateTime expiresAt;

    static void Fields(auto& field, auto& self) {
        field("digest", self.digest);
        field("coachId", self.coachId);
        field("expiresAt", self.expiresAt);
    }
};

} // namespace devserver
