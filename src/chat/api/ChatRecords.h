#pragma once

#include "foundation/profile/PlayerProfileDto.h"
#include "platform/json/Json.h"

// The records that the chat exchanges with the server, over REST and inside the websocket's frames. A member missing
// from an answer leaves its field at the default; a text that the server may send as null is a null QString, unless
// the record sends it back, where null and "" differ on the wire.

/// The error body of a refused chat request.
struct SocialErrorDto {
    /// The server's machine code; none when the body names none.
    std::optional<QString> code;
    /// The server's own text, which the client shows only when it has no better one.
    std::optional<QString> message;

    static void Fields(auto& field, auto& self) {
        field("code", self.code);
        field("message", self.message);
    }
};

/// One page of a list of rooms, messages or events.
template <class T>
struct ItemsDto {
    QList<T> items;
    bool hasMore = false;
    /// Of a history page: the room's latest event number when the page was read, from which its events follow.
    qint64 watermark = 0;
    /// Of a history page: the `before_seq` that asks for the next older page.
    qint64 nextBeforeSeq = 0;
    /// Carried along; nothing reads it.
    qint64 nextSeq = 0;

    static void Fields(auto& field, auto& self) {
        field("items", self.items);
        field("has_more", self.hasMore);
        field("watermark", self.watermark);
        field("next_before_seq", self.nextBeforeSeq);
        field("next_seq", self.nextSeq);
    }
};

/// The room of the coaches of one league instance.
struct RoomDto {
    QString id;
    QString leagueInstanceId;
    QString name;
    /// "archived" once the league has ended, and the room is read-only; any other value is a live room.
    QString status;
    qint64 lastEventSeq = 0;
    qint64 lastMessageSeq = 0;
    /// The coach's read cursor in the room.
    qint64 lastReadMessageSeq = 0;
    int unreadCount = 0;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("league_instance_id", self.leagueInstanceId);
        field("name", self.name);
        field("status", self.status);
        field("last_event_seq", self.lastEventSeq);
        field("last_message_seq", self.lastMessageSeq);
        field("last_read_message_seq", self.lastReadMessageSeq);
        field("unread_count", self.unreadCount);
    }
};

/// One message, as the server holds it or as the device keeps it until the server has taken it.
struct MessageDto {
    /// Empty on a copy that the server has not taken yet.
    QString id;
    QString roomId;
    /// Its place in the room, by which messages are ordered; 0 or less until the server has taken it.
    qint64 messageSeq = 0;
    /// Of two copies of one message, the one of the higher version is the newer.
    int version = 0;
    /// Chosen by the sending device and kept across retries, so that the server takes a repeated send once.
    QString clientMessageId;
    QString authorPlayerId;
    QString authorName;
    std::optional<EquippedAvatarDto> authorAvatar;
    /// "text", "sticker" or "system".
    QString kind;
    /// The words of a text message or of a system line; none on a sticker message.
    std::optional<QString> body;
    std::optional<QString> stickerId;
    /// The version of the sticker's pictures that a sticker message shows.
    std::optional<int> assetVersion;
    /// The message that this one answers; none or empty when it answers none.
    std::optional<QString> replyToId;
    QString createdAt;
    /// Not empty once the message has been edited.
    QString editedAt;
    /// By its author.
    bool deleted = false;
    /// Hidden by the moderators.
    bool moderated = false;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("room_id", self.roomId);
        field("message_seq", self.messageSeq);
        field("version", self.version);
        field("client_message_id", self.clientMessageId);
        field("author_player_id", self.authorPlayerId);
        field("author_name", self.authorName);
        field("author_avatar", self.authorAvatar);
        field("kind", self.kind);
        field("body", self.body);
        field("sticker_id", self.stickerId);
        field("asset_version", self.assetVersion);
        field("reply_to_id", self.replyToId);
        field("created_at", self.createdAt);
        field("edited_at", self.editedAt);
        field("deleted", self.deleted);
        field("moderated", self.moderated);
    }
};

/// One change in a room, as the events listing and the websocket deliver it.
struct ChatEventDto {
    int protocolVersion = 0;
    /// "chat.room.archived" makes the room read-only; the other types carry a message.
    QString type;
    QString roomId;
    /// Each room numbers its events 1, 2, 3, … without gaps.
    qint64 eventSeq = 0;
    /// The message as it is after the event.
    std::optional<MessageDto> message;

    static void Fields(auto& field, auto& self) {
        field("protocol_version", self.protocolVersion);
        field("type", self.type);
        field("room_id", self.roomId);
        field("event_seq", self.eventSeq);
        field("message", self.message);
    }
};

/// Whether the coach may write now.
struct ChatCapabilitiesDto {
    bool canWrite = false;
    /// The server's reason when not; nothing shows it.
    QString reason;

    static void Fields(auto& field, auto& self) {
        field("can_write", self.canWrite);
        field("reason", self.reason);
    }
};

/// The chat's and the general push notifications that the account wants.
struct ChatNotificationPreferencesDto {
    bool chatEnabled = true;
    bool generalEnabled = true;

    static void Fields(auto& field, auto& self) {
        field("chat_enabled", self.chatEnabled);
        field("general_enabled", self.generalEnabled);
    }

    /// Reads an answer, which must give both members, neither as null. Throws JsonError.
    static ChatNotificationPreferencesDto Parse(const QString& text);
};

/// The coach's unread chat messages, in all rooms.
struct ChatUnreadDto {
    int unreadCount = 0;

    static void Fields(auto& field, auto& self) { field("unread_count", self.unreadCount); }
};

/// The read cursor that the server now holds for a room.
struct ReadCursorDto {
    qint64 messageSeq = 0;

    static void Fields(auto& field, auto& self) { field("message_seq", self.messageSeq); }
};

/// What the websocket's first frame presents.
struct TicketDto {
    /// A credential: never logged.
    QString ticket;
    QString expiresAt;
    /// Of the websocket's endpoint on the API's host; "/ws" when empty.
    QString websocketPath;

    static void Fields(auto& field, auto& self) {
        field("ticket", self.ticket);
        field("expires_at", self.expiresAt);
        field("websocket_path", self.websocketPath);
    }
};
