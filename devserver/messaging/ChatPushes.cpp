/*
 * Turns new chat messages into pushes waiting in the world. For each room it goes on from the last
 * message weighed, and for each member other than the author it asks whether he wants a push and
 * queues one for each usable registration.
 */
#include "devserver/messaging/ChatPushes.h"

#include "devserver/world/World.h"

namespace devserver {
namespace {

/// A device in front reports so every 20 seconds.
constexpr qint64 InFrontSeconds = 60;

const QString ChatScreen = u"league_chat"_s;
const QString StickerText = u"یک استیکر فرستاد"_s;

// A coach without a chat account has switched nothing off and reported no device, so he gets
// pushes. One device in front is enough to silence them all.
bool WantsPush(const World& world, const QString& coachId, const QDateTime& now) {
    const auto account = world.chatAccounts.find(coachId);
    if (account == world.chatAccounts.end()) {
        return true;
    }
    return account->second.chatEnabled &&
           std::ranges::none_of(account->second.presence, [&](const ChatPresence& presence) {
               // A report of 59 seconds ago still counts, one of 60 does not.
               return presence.isForeground && presence.at.secsTo(now) < InFrontSeconds;
           });
}

void Push(World& world, const ChatRoom& room, const ChatMessage& message, const QString& coachId) {
    for (const PushBinding& binding : world.push.bindings) {
        if (binding.coachId == coachId && !binding.fid.isEmpty() && !binding.isQuarantined) {
            world.outgoingPushes.append(
                {.fid = binding.fid,
                 .data = {{u"screen"_s, ChatScreen}, {u"type"_s, ChatScreen}, {u"room_id"_s, room.id}},
                 .title = message.authorName,
                 .body = message.kind == u"sticker" ? StickerText : message.body});
        }
    }
}

} // namespace

void QueueChatPushes(World& world, const QDateTime& now) {
    for (const ChatRoom& room : world.chatRooms) {
        // A room numbers its messages from 1, without gaps.
        qint64& weighed = world.chatPushedSeqs[room.id];
        // `weighed` is a reference into the world, so the progress is kept. It is the number of
        // messages done and also the index of the next: with 3 weighed out of 5, indexes 3 and 4
        // follow, messages 4 and 5. A message passed over here is not taken up again later.
        for (; weighed < room.messages.size(); ++weighed) {
            const ChatMessage& message = room.messages[weighed];
            for (const ChatMember& member : room.members) {
                if (!message.isDeleted && member.id != message.authorId && WantsPush(world, member.id, now)) {
                    Push(world, room, message, member.id);
                }
            }
        }
    }
}

} // namespace devserver
