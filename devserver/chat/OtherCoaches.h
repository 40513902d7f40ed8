#pragma once

#include <QDateTime>

namespace devserver {

struct ChatMessage;
struct ChatRoom;
struct Season;
struct World;

/// One of the league's other coaches answers the coach's message a few seconds later, unless an answer is due
/// already.
void ExpectAnswer(World& world, ChatRoom& room, const ChatMessage& message, const QDateTime& now);
/// What the league's other coaches have to say by now: a welcome, a word on the coach's last match, a due answer.
/// False when they say nothing.
bool LetOtherCoachesTalk(World& world, ChatRoom& room, const Season& season, const QDateTime& now);

} // namespace devserver
