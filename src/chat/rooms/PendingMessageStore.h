#pragma once

#include "chat/api/ChatRecords.h"

/// Keeps the messages that the coach wrote in a room and the server has not taken yet, one small JSON file for each
/// account and room, so that they survive the app. A change replaces the whole file at once. Nothing here throws or
/// logs: a file that can't be used reads as none, and a write that fails leaves the file as it was.
class PendingMessageStore {
public:
    static constexpr int MaximumMessages = 32;
    static constexpr qint64 MaximumFileBytes = 65536;

    /// Keeps its files in `directory`, by default the folder "social-pending" of the data folder.
    explicit PendingMessageStore(const QString& directory = {});

    /// The first pending messages of the file, in its order.
    QList<MessageDto> Load(const QString& accountId, const QString& roomId) const;
    /// Replaces the file by the pending ones among `messages`: the last copy of each, in the place of its first.
    /// False when they don't fit in a file, or it can't be written.
    bool Save(const QString& accountId, const QString& roomId, const QList<MessageDto>& messages) const;
    /// Drops the copies of one message, and yields whether the file then holds the rest: it is written only when a copy
    /// was dropped.
    bool Remove(const QString& accountId, const QString& roomId, const QString& clientMessageId) const;

private:
    QString FilePath(const QString& accountId, const QString& roomId) const;

    QString directory;
};
