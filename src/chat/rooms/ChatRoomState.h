#pragma once

#include "chat/api/ChatRecords.h"

#include <QHash>
#include <QObject>

#include <map>

/// What the client knows of one room: the server's messages by their place in the room, the coach's own messages that
/// the server has not taken yet, and the last of the room's events applied. It reads and writes nothing; a hole in the
/// events it reports, and its owner fills it.
///
/// A message is pending while its `messageSeq` is 0 or less and it has a `clientMessageId`; there is at most one for
/// each `clientMessageId`. The server's copy of a pending message, however it comes, takes its place.
class ChatRoomState final : public QObject {
    Q_OBJECT

public:
    static constexpr int MaximumCachedMessages = 200;
    static constexpr int MaximumPendingMessages = 32;
    static constexpr int MaximumBufferedEvents = 256;

    /// The server's messages in their order, then the pending ones in the order they came.
    QList<MessageDto> Messages() const;
    qint64 Cursor() const { return eventCursor; }
    int PendingCount() const { return int(pending.size()); }

    /// The first fill of a room, which is a reset.
    void Seed(const QList<MessageDto>& history, qint64 watermark) { Reset(history, watermark); }
    /// Forgets everything, the pending messages too, and starts again from a history page read at `watermark`.
    void Reset(const QList<MessageDto>& history, qint64 watermark);
    /// Takes in a page of messages; the cursor stays.
    void MergeHistory(const QList<MessageDto>& history);
    /// True when the event, and perhaps some held back behind it, were applied; false when it was seen already or
    /// comes after a hole, which it then reports.
    bool Apply(const ChatEventDto& ev);

    /// Refused without a `clientMessageId`, or when it would be one pending message too many. An older version of
    /// one already pending is accepted and passed over.
    bool AddPending(const MessageDto& m);
    /// Whether one was pending.
    bool RemovePending(const QString& clientId);
    /// Puts the server's copy in place of the pending one. False, changing nothing, without a copy.
    bool ReconcilePending(const QString& clientId, const std::optional<MessageDto>& confirmed);

signals:
    /// An event came after a hole: the events from `firstMissing` to `lastMissing` have not come yet.
    void GapDetected(qint64 firstMissing, qint64 lastMissing);
    /// Too many events were waiting behind a hole, and have been let go: only a fresh history page catches up.
    void GapBufferOverflow();

private:
    void Upsert(const MessageDto& m);
    /// Drops the message held there, and the entry of its id.
    void Forget(std::map<qint64, MessageDto>::iterator held);
    void Take(const ChatEventDto& ev);
    QList<MessageDto>::iterator FindPending(const QString& clientId);

    std::map<qint64, MessageDto> messages;
    /// Where each id is held: always at a message of that id.
    QHash<QString, qint64> idSeq;
    std::map<qint64, ChatEventDto> gaps;
    QList<MessageDto> pending;
    qint64 eventCursor = 0;
};
