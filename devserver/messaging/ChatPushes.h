#pragma once

#include <QDateTime>

namespace devserver {

struct World;

/// Queues a push for each member of a room when another has written there, to every registration id bound to him:
/// while his chat notifications are on and no device of his has told that the chat is in front. Each message is
/// weighed once, as it appears.
void QueueChatPushes(World& world, const QDateTime& now);

} // namespace devserver
