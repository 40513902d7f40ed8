#pragma once

#include <QtGlobal>

class QString;

namespace devserver {

struct ChatMessage;
struct ChatRoom;
struct Coach;
class DevServer;

// For a test.

/// The league's other coaches write only through SayInRoom.
void QuietOtherCoaches(DevServer& server);
/// The coach's live room, which opens with his season. Throws std::logic_error when he plays none.
ChatRoom& LiveRoom(DevServer& server, const Coach& coach);
/// The first of the league's other coaches writes in the coach's live room, and the sockets have it at once.
const ChatMessage& SayInRoom(DevServer& server, const Coach& coach, const QString& body);
/// The league's other coaches take turns to write `count` more messages in the coach's live room, each body numbered
/// by its message ("پیام شماره 12"), and the sockets have them at once.
void FillRoom(DevServer& server, const Coach& coach, int count);
void MuteInChat(DevServer& server, const Coach& coach, bool isMuted = true);
/// The next `count` tickets of the coach's that a socket presents are refused, and the socket closed.
void RefuseChatTickets(DevServer& server, const Coach& coach, int count = 1);
/// The events of the coach's live room up to `seq` are no longer kept: asking for those after an earlier one is
/// answered 410.
void RaiseChatFloor(DevServer& server, const Coach& coach, qint64 seq);

} // namespace devserver
