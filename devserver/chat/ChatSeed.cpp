/*
 * Lets a test set up chat situations directly in the server's world. The helpers that need a room
 * get it through LiveRoom, which catches the world up first so that the season's room has been
 * opened. Those that write must publish afterwards, because Write only records the event and sends
 * nothing to the sockets.
 */
#include "devserver/chat/ChatSeed.h"

#include "devserver/CatchUp.h"
#include "devserver/DevServer.h"
#include "devserver/chat/ChatRooms.h"

#include <stdexcept>

namespace devserver {

void QuietOtherCoaches(DevServer& server) {
    server.State().quietOtherCoaches = true;
}

ChatRoom& LiveRoom(DevServer& server, const Coach& coach) {
    World& world = server.State();
    CatchUp(world, server.Now());
    ChatRoom* room = LiveRoomOf(world, coach.id);
    if (!room) {
        throw std::logic_error("the coach plays no season");
    }
    return *room;
}

const ChatMessage& SayInRoom(DevServer& server, const Coach& coach, const QString& body) {
    ChatRoom& room = LiveRoom(server, coach);
    // Index 0 is the coach himself, so the league needs at least one other coach.
    const ChatMessage& message = Write(room, room.members.at(1), body, server.Now());
    server.Sockets().Publish();
    return message;
}

void FillRoom(DevServer& server, const Coach& coach, int count) {
    ChatRoom& room = LiveRoom(server, coach);
    const qsizetype others = room.members.size() - 1;
    for (int written = 0; written < count; ++written) {
        const qsizetype number = room.messages.size() + 1;
        // Skips the coach at index 0 and goes round the rest: with three others, message 3 is by
        // member 1, message 4 by member 2 and message 6 by member 1 again.
        Write(room, room.members.at(1 + (number % others)), u"پیام شماره %1"_s.arg(number), server.Now());
    }
    server.Sockets().Publish();
}

void MuteInChat(DevServer& server, const Coach& coach, bool isMuted) {
    server.State().chatAccounts[coach.id].isMuted = isMuted;
}

void RefuseChatTickets(DevServer& server, const Coach& coach, int count) {
    server.State().chatAccounts[coach.id].ticketRefusals += count;
}

void RaiseChatFloor(DevServer& server, const Coach& coach, qint64 seq) {
    ChatRoom& room = LiveRoom(server, coach);
    // The floor neither goes back nor passes the last event: with a floor of 3 and a last event
    // 10, asking for 20 gives 10 and empties the list. Floor and list must change together, as the
    // event route works out its index from the floor.
    room.eventFloor = std::clamp(seq, room.eventFloor, room.LastEventSeq());
    room.events.removeIf([&](const ChatEvent& event) { return event.seq <= room.eventFloor; });
}

} // namespace devserver
