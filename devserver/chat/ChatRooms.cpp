/*
 * Finds rooms, appends messages and events to them, and turns both into the JSON that the routes
 * and sockets send. Write and WriteSticker both go through Post, which numbers the message and
 * hands a copy to Record, which numbers the event. Messages and events are counted separately: an
 * edit or a delete adds an event but no message. Readers follow a room by its event numbers, while
 * read cursors and unread counts go by message numbers.
 */
#include "devserver/chat/ChatRooms.h"

#include "devserver/chat/StickerArt.h"
#include "devserver/http/Call.h"
#include "devserver/http/Wire.h"
#include "devserver/shop/Avatars.h"
#include "devserver/world/World.h"

#include <QUuid>

namespace devserver {

const ChatMember* ChatRoom::MemberOf(const QString& id) const {
    return FindById(members, id);
}

ChatMessage* ChatRoom::MessageOf(const QString& id) {
    return FindById(messages, id);
}

// The client's id counts per author, so two coaches may use the same one without being taken for a
// repeat.
const ChatMessage* ChatRoom::SendOf(const QString& authorId, const QString& clientMessageId) const {
    const auto found = std::ranges::find_if(messages, [&](const ChatMessage& message) {
        return message.authorId == authorId && message.clientMessageId == clientMessageId;
    });
    return found == messages.end() ? nullptr : &*found;
}

ChatRoom& CallersRoom(const Call& call) {
    const auto room = call.world.chatRooms.find(call.Argument("room"));
    if (room == call.world.chatRooms.end() || !room->MemberOf(call.Caller().id)) {
        throw Refusal{403, u"chat_not_member"_s};
    }
    return *room;
}

ChatRoom* LiveRoomOf(World& world, const QString& coachId) {
    const auto season = world.seasons.find(coachId);
    if (season == world.seasons.end()) {
        return nullptr;
    }
    const auto room = std::ranges::find_if(world.chatRooms, [&](const ChatRoom& room) {
        return room.leagueInstanceId == season->second.id && !room.isArchived;
    });
    return room == world.chatRooms.end() ? nullptr : &*room;
}

// The message is taken by value, so an event keeps the text and version of its moment even when
// the room's message is edited later.
void Record(ChatRoom& room, const QString& type, std::optional<ChatMessage> message) {
    room.events.append({room.LastEventSeq() + 1, type, std::move(message)});
    while (room.events.size() > ChatRoom::KeptEvents) {
        // The floor is the number of the last event dropped. If event 1 is the oldest and one too
        // many is kept, it goes, the floor becomes 1 and the list starts at event 2.
        room.eventFloor = room.events.takeFirst().seq;
    }
}

namespace {

/// Numbers the author's message as the room's next, and tells the room's followers of it.
const ChatMessage& Post(ChatRoom& room, const ChatMember& author, ChatMessage message) {
    // Numbers start at 1 and follow the position in the list: after 12 messages the next is 13, at
    // index 12. A deleted message must therefore stay in the list, or a number would be given out
    // twice.
    const qint64 seq = room.messages.size() + 1;
    // The id depends on just the room and the number, so the same message gets the same id on
    // every run.
    message.id = QUuid::createUuidV5(QUuid(room.id), QString::number(seq)).toString(QUuid::WithoutBraces);
    message.seq = seq;
    message.authorId = author.id;
    message.authorName = author.name;
    room.messages.append(std::move(message));
    Record(room, u"chat.message.created"_s, room.messages.last());
    // The reference points into the room's list, and a later append may move the elements, so it
    // must not be kept across another post.
    return room.messages.last();
}

} // namespace

const ChatMessage& Write(ChatRoom& room, const ChatMember& author, const QString& body, const QDateTime& now,
                         const QString& replyToId, const QString& clientMessageId) {
    return Post(room, author,
                {.clientMessageId = clientMessageId, .body = body, .replyToId = replyToId, .createdAt = now});
}

const ChatMessage& WriteSticker(ChatRoom& room, const ChatMember& author, const StickerArt& sticker,
                                const QDateTime& now, const QString& replyToId, const QString& clientMessageId) {
    return Post(room, author,
                {.clientMessageId = clientMessageId,
                 .kind = u"sticker"_s,
                 .stickerId = sticker.id,
                 .assetVersion = sticker.assetVersion,
                 .replyToId = replyToId,
                 .createdAt = now});
}

int UnreadOf(const ChatRoom& room, const QString& memberId) {
    // A member who has read nothing has no cursor and gets 0, so counting starts at message 1.
    // With a cursor of 5, an own message 6, a deleted 7 and another's 8 give one unread.
    const qint64 cursor = room.readCursors.value(memberId);
    return int(std::ranges::count_if(room.messages, [&](const ChatMessage& message) {
        return message.seq > cursor && message.authorId != memberId && !message.isDeleted;
    }));
}

QJsonObject RoomDocument(const ChatRoom& room, const QString& memberId) {
    return {
        {"id", room.id},
        {"league_instance_id", room.leagueInstanceId},
        {"name", room.name},
        {"status", room.isArchived ? u"archived"_s : u"live"_s},
        {"last_event_seq", room.LastEventSeq()},
        {"last_message_seq", qint64(room.messages.size())},
        {"last_read_message_seq", room.readCursors.value(memberId)},
        {"unread_count", UnreadOf(room, memberId)},
    };
}

// The avatar is looked up when the document is made, so even an old message shows what its author
// wears now; an author who is not among the world's coaches gets a default by his id. The body is
// null for stickers and deleted messages, which lets a client tell them from text.
QJsonObject MessageDocument(World& world, const ChatRoom& room, const ChatMessage& message) {
    const Coach* coach = FindById(world.coaches, message.authorId);
    return {
        {"id", message.id},
        {"room_id", room.id},
        {"message_seq", message.seq},
        {"version", message.version},
        {"client_message_id", WireText(message.clientMessageId)},
        {"author_player_id", message.authorId},
        {"author_name", message.authorName},
        {"author_avatar", AvatarDocument(coach ? EquippedAvatar(world, *coach) : DefaultAvatar(message.authorId))},
        {"kind", message.kind},
        {"body", message.isDeleted || message.kind == u"sticker" ? QJsonValue() : QJsonValue(message.body)},
        {"sticker_id", WireText(message.stickerId)},
        {"asset_version", message.assetVersion > 0 ? QJsonValue(message.assetVersion) : QJsonValue()},
        {"reply_to_id", WireText(message.replyToId)},
        {"created_at", WireTime(message.createdAt)},
        {"edited_at", WireTime(message.editedAt)},
        {"deleted", message.isDeleted},
        {"moderated", false},
    };
}

// An event about the room itself, such as its archiving, has a null message.
QJsonObject EventDocument(World& world, const ChatRoom& room, const ChatEvent& event) {
    return {
        {"protocol_version", 1},
        {"type", event.type},
        {"room_id", room.id},
        {"event_seq", event.seq},
        {"message", event.message ? QJsonValue(MessageDocument(world, room, *event.message)) : QJsonValue()},
    };
}

} // namespace devserver
