/*
 * Answers the HTTP side of the chat: listing rooms, reading history and events, and sending,
 * editing, deleting and marking messages as read. Each route on a single room starts with
 * CallersRoom, so membership is settled before anything else is looked at. Changes go through
 * Write, WriteSticker or Record, which leave an event for those who follow the room. Errors are
 * thrown as a Refusal, and the checks come before the changes to the room, so a refused request
 * leaves its messages and events as they were.
 */
#include "devserver/Routes.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/OtherCoaches.h"
#include "devserver/chat/StickerArt.h"
#include "devserver/chat/StickerShop.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

constexpr int LongestBody = 500;

Refusal Malformed(const char* name) {
    return {400, u"invalid_request"_s, QJsonObject{{"field", name}}};
}

/// One page of a list, with every member that any list has.
QJsonObject Page(const QJsonArray& items, bool hasMore, qint64 watermark = 0, qint64 nextBeforeSeq = 0,
                 qint64 nextSeq = 0) {
    return {{"items", items},
            {"has_more", hasMore},
            {"watermark", watermark},
            {"next_before_seq", nextBeforeSeq},
            {"next_seq", nextSeq}};
}

qint64 Limit(const Call& call, qint64 most) {
    // At least one item is asked for, which History needs: a page with older messages before it
    // can't be empty, so its first one can be read.
    return std::clamp(call.Count("limit", most), qint64(1), most);
}

QString Body(const Call& call) {
    const QString body = call.OptionalText("body").trimmed();
    // The length is taken after trimming and counts UTF-16 units, so an emoji outside the basic
    // plane takes two of the 500.
    if (body.isEmpty() || body.size() > LongestBody) {
        throw Malformed("body");
    }
    return body;
}

ChatMessage& MessageOf(const Call& call, ChatRoom& room) {
    ChatMessage* message = room.MessageOf(call.Argument("message"));
    if (!message) {
        throw Refusal{404, u"message_not_found"_s};
    }
    return *message;
}

void CheckCanWrite(const Call& call, const ChatRoom& room) {
    if (room.isArchived) {
        throw Refusal{409, u"chat_archived"_s};
    }
    if (call.world.chatAccounts[call.Caller().id].isMuted) {
        throw Refusal{403, u"chat_muted"_s};
    }
}

/// The caller's own message, which he may still change.
ChatMessage& OwnMessage(const Call& call, ChatRoom& room) {
    ChatMessage& message = MessageOf(call, room);
    if (message.authorId != call.Caller().id) {
        throw Refusal{403, u"not_message_author"_s};
    }
    // Authorship is checked first, so another coach's message gives not_message_author even in an
    // archived room. Edit and Delete both come through here, so a muted coach can do neither.
    CheckCanWrite(call, room);
    return message;
}

/// Live rooms first, the newest first.
QList<const ChatRoom*> RoomsOf(const World& world, const QString& coachId) {
    QList<const ChatRoom*> rooms;
    for (const ChatRoom& room : world.chatRooms) {
        if (room.MemberOf(coachId)) {
            rooms.append(&room);
        }
    }
    std::ranges::sort(rooms, [](const ChatRoom* left, const ChatRoom* right) {
        // False sorts before true, which puts live rooms first. The opening times are swapped
        // between the sides to get the newest first, and the id settles ties so that paging keeps
        // one order.
        return std::tuple(left->isArchived, right->openedAt, left->id) <
               std::tuple(right->isArchived, left->openedAt, right->id);
    });
    return rooms;
}

QJsonValue Rooms(const Call& call) {
    const QString coachId = call.Caller().id;
    const QList<const ChatRoom*> rooms = RoomsOf(call.world, coachId);
    const QString before = call.Parameter("before_id");
    // indexOf gives -1 for a room that is unknown or not the caller's, so start becomes 0 and is
    // refused below. A room at index 2 gives 3, the one after it.
    const qsizetype start = before.isEmpty() ? 0 : rooms.indexOf(FindById(call.world.chatRooms, before)) + 1;
    if (start == 0 && !before.isEmpty()) {
        throw Malformed("before_id");
    }
    const QList<const ChatRoom*> page = rooms.mid(start, Limit(call, 50));
    return Page(ArrayOf(page, [&](const ChatRoom* room) { return RoomDocument(*room, coachId); }),
                start + page.size() < rooms.size());
}

/// The newest messages before `before_seq`, oldest first.
QJsonValue History(const Call& call) {
    const ChatRoom& room = CallersRoom(call);
    // With 120 messages, a limit of 50 and before at 121, end is 120 and start 70: the page holds
    // messages 71 to 120 and next_before_seq is 71. Asking before 71 then gives 21 to 70, and
    // before 21 the last 20, with has_more false.
    const qint64 before = call.Count("before_seq", room.messages.size() + 1);
    const qint64 end = std::clamp(before - 1, qint64(0), qint64(room.messages.size()));
    const qint64 start = std::max(qint64(0), end - Limit(call, 50));
    const QList<ChatMessage> page = room.messages.mid(start, end - start);
    return Page(ArrayOf(page, [&](const ChatMessage& message) { return MessageDocument(call.world, room, message); }),
                start > 0, room.LastEventSeq(), start > 0 ? page.first().seq : 0, room.messages.size() + 1);
}

QJsonValue Message(const Call& call) {
    ChatRoom& room = CallersRoom(call);
    return MessageDocument(call.world, room, MessageOf(call, room));
}

Response Send(const Call& call) {
    ChatRoom& room = CallersRoom(call);
    const ChatMember& author = *room.MemberOf(call.Caller().id);
    const QString clientMessageId = call.Text("client_message_id");
    // A retry is answered with the first message before any other check, so it succeeds even if
    // the room has since been archived, and it doesn't count towards the rate limit.
    if (const ChatMessage* repeat = room.SendOf(author.id, clientMessageId)) {
        return JsonResponse(MessageDocument(call.world, room, *repeat));
    }
    const QString kind = call.Text("kind");
    if (kind != u"text" && kind != u"sticker") {
        throw Malformed("kind");
    }
    const StickerArt* sticker = kind == u"sticker" ? StickerOf(call.OptionalText("sticker_id")) : nullptr;
    if (kind == u"sticker" && !sticker) {
        throw Malformed("sticker_id");
    }
    if (sticker && !OwnsSticker(call.world, author.id, sticker->id)) {
        throw Refusal{403, u"sticker_not_owned"_s};
    }
    const QString body = sticker ? QString() : Body(call);
    const QString replyToId = call.OptionalText("reply_to_id");
    if (!replyToId.isEmpty() && !room.MessageOf(replyToId)) {
        throw Malformed("reply_to_id");
    }
    CheckCanWrite(call, room);
    QList<QDateTime>& recentSends = call.world.chatAccounts[author.id].recentSends;
    // A send that is exactly one window old no longer counts. The list is trimmed at each attempt
    // that gets this far, which also keeps it short.
    recentSends.removeIf(
        [&](const QDateTime& sent) { return sent <= call.now.addSecs(-ChatAccount::SendWindow.count()); });
    if (recentSends.size() >= ChatAccount::SendsAWhile) {
        throw Refusal{429, u"rate_limited"_s};
    }

    // Noted only once the send is accepted, so refused attempts don't prolong the wait.
    recentSends.append(call.now);
    const ChatMessage& message = sticker ? WriteSticker(room, author, *sticker, call.now, replyToId, clientMessageId)
                                         : Write(room, author, body, call.now, replyToId, clientMessageId);
    ExpectAnswer(call.world, room, message, call.now);
    Response response = JsonResponse(MessageDocument(call.world, room, message));
    response.status = 201;
    return response;
}

QJsonValue Edit(const Call& call) {
    ChatRoom& room = CallersRoom(call);
    ChatMessage& message = OwnMessage(call, room);
    const QString body = Body(call);
    const int expectedVersion = call.Integer("expected_version");
    if (message.isDeleted) {
        throw Refusal{409, u"message_deleted"_s};
    }
    // Guards against overwriting an edit that the caller hasn't seen. If two clients both hold
    // version 3, the first edit makes it 4 and the second is refused with current_version 4.
    if (expectedVersion != message.version) {
        throw Refusal{409, u"version_conflict"_s, QJsonObject{{"current_version", message.version}}};
    }
    message.body = body;
    message.editedAt = call.now;
    ++message.version;
    // Recorded after the fields are set, since the event copies the message as it is now.
    Record(room, u"chat.message.updated"_s, message);
    return MessageDocument(call.world, room, message);
}

/// A delete that is asked again answers the deleted message.
QJsonValue Delete(const Call& call) {
    ChatRoom& room = CallersRoom(call);
    ChatMessage& message = OwnMessage(call, room);
    // The message is flagged and emptied but keeps its place, because numbers follow positions in
    // the list. A repeated delete raises no version and records no second event.
    if (!message.isDeleted) {
        message.isDeleted = true;
        message.body.clear();
        ++message.version;
        Record(room, u"chat.message.deleted"_s, message);
    }
    return MessageDocument(call.world, room, message);
}

/// The cursor never goes back, nor beyond the last message.
QJsonValue Read(const Call& call) {
    ChatRoom& room = CallersRoom(call);
    const qint64 seq = call.Amount("message_seq");
    if (seq < 0) {
        throw Malformed("message_seq");
    }
    qint64& cursor = room.readCursors[call.Caller().id];
    // With 10 messages and a cursor of 8, a request for 25 moves it to 10, and a later one for 3
    // leaves it there. The answer holds the cursor as kept, not as asked.
    cursor = std::max(cursor, std::min(seq, qint64(room.messages.size())));
    return QJsonObject{{"message_seq", cursor}};
}

QJsonValue Events(const Call& call) {
    const ChatRoom& room = CallersRoom(call);
    const qint64 after = call.Count("after_seq", 0);
    // An after_seq equal to the floor is still fine, as the first event needed is the one just
    // above it.
    if (after < room.eventFloor) {
        throw Refusal{410, u"events_expired"_s, QJsonObject{{"retained_after_seq", room.eventFloor}}};
    }
    // Kept events are numbered without gaps from just above the floor, so the difference is an
    // index: with a floor of 40 and after at 45, index 5 is event 46. Past the last event the page
    // is empty and next_seq repeats the caller's number.
    const QList<ChatEvent> page = room.events.mid(after - room.eventFloor, Limit(call, 100));
    return Page(ArrayOf(page, [&](const ChatEvent& event) { return EventDocument(call.world, room, event); }),
                !page.isEmpty() && page.last().seq < room.LastEventSeq(), room.LastEventSeq(), 0,
                page.isEmpty() ? after : page.last().seq);
}

} // namespace

void AddChatMessageRoutes(Router& router) {
    router.Add(u"GET /api/v1/chat/rooms"_s, Rooms);
    router.Add(u"GET /api/v1/chat/rooms/{room}/messages"_s, History);
    // Send is added raw because it sets its own status, 201 for a new message; the other handlers
    // return just a JSON value.
    router.AddRaw(u"POST /api/v1/chat/rooms/{room}/messages"_s, Send);
    router.Add(u"GET /api/v1/chat/rooms/{room}/messages/{message}"_s, Message);
    router.Add(u"PATCH /api/v1/chat/rooms/{room}/messages/{message}"_s, Edit);
    router.Add(u"DELETE /api/v1/chat/rooms/{room}/messages/{message}"_s, Delete);
    router.Add(u"PUT /api/v1/chat/rooms/{room}/read"_s, Read);
    router.Add(u"GET /api/v1/chat/rooms/{room}/events"_s, Events);
}

} // namespace devserver
