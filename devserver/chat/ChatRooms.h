#pragma once

#include "devserver/chat/Chat.h"

#include <QJsonObject>

namespace devserver {

struct Call;
struct StickerArt;
struct World;

/// The room of the path's {room}, of which the caller must be a member. An unknown room is no different from another
/// coach's.
ChatRoom& CallersRoom(const Call& call);
/// The coach's room of the season that he plays, or null.
ChatRoom* LiveRoomOf(World& world, const QString& coachId);

/// Numbers the event, and lets the oldest fall below the retention floor.
void Record(ChatRoom& room, const QString& type, std::optional<ChatMessage> message = std::nullopt);
/// Appends a text message and records it.
const ChatMessage& Write(ChatRoom& room, const ChatMember& author, const QString& body, const QDateTime& now,
                         const QString& replyToId = {}, const QString& clientMessageId = {});
/// Appends a sticker message, of the sticker's current pictures, and records it.
const ChatMessage& WriteSticker(ChatRoom& room, const ChatMember& author, const StickerArt& sticker,
                                const QDateTime& now, const QString& replyToId = {},
                                const QString& clientMessageId = {});
/// The messages of the others after the member's read cursor that are still there to read.
int UnreadOf(const ChatRoom& room, const QString& memberId);

QJsonObject RoomDocument(const ChatRoom& room, const QString& memberId);
QJsonObject MessageDocument(World& world, const ChatRoom& room, const ChatMessage& message);
/// Also the websocket's frame of the event.
QJsonObject EventDocument(World& world, const ChatRoom& room, const ChatEvent& event);

} // namespace devserver
