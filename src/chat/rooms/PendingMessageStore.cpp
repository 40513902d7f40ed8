/*
 * Keeps unsent messages on disk under hashed file names. Save filters and merges the list, writes
 * it to a ".tmp" file and has Swap rename that into place, so the file's own name never stands for
 * a half-written list. Load reads it back, turning to the ".bak" file when an interrupted swap
 * left that as the only copy. Remove is a Load followed, if something was dropped, by a Save.
 */
#include "chat/rooms/PendingMessageStore.h"

#include "platform/core/Strings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DurableWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>

#include <unistd.h>

#include <cstdio>

namespace {

bool IsPending(const MessageDto& m) {
    return m.messageSeq <= 0 && !m.clientMessageId.isEmpty();
}

/// Puts the ".tmp" file in the file's place in one rename. Meanwhile the old version goes by ".bak" as well: a second
/// link to it, or, where the file system has none, the file itself moved aside, which Load then reads.
bool Swap(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    const QByteArray tmp = file + ".tmp";
    const QByteArray bak = file + ".bak";
    // With no file there is no old version to keep. A ".bak" from an interrupted swap may stay
    // behind, but Load passes over it once the file exists.
    if (!QFile::exists(path)) {
        return std::rename(tmp, file) == 0;
    }
    unlink(bak); // from a swap cut short, and never newer than the file
    if (link(file, bak) != 0 && std::rename(file, bak) != 0) {
        return false;
    }
    if (std::rename(tmp, file) != 0) {
        // Missing means that the old version was moved aside, not linked, so it is moved back.
        // After a link the file still stands, and the next swap clears the ".bak".
        if (!QFile::exists(path)) {
            std::rename(bak, file);
        }
        return false;
    }
    unlink(bak);
    return true;
}

} // namespace

PendingMessageStore::PendingMessageStore(const QString& folder)
    : directory(folder.isEmpty() ? DataFolder::FilePath(u"social-pending"_s) : folder) {}

QList<MessageDto> PendingMessageStore::Load(const QString& accountId, const QString& roomId) const {
    const QString path = FilePath(accountId, roomId);
    const QString backup = path + u".bak"_s;
    // With neither file there, the plain path is chosen, its size reads as 0, and the result is an
    // empty list.
    QFile file(QFile::exists(path) || !QFile::exists(backup) ? path : backup);
    if (file.size() == 0 || file.size() > MaximumFileBytes || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<MessageDto> kept;
    try {
        const QString text = QString::fromUtf8(file.read(MaximumFileBytes));
        for (const MessageDto& m : Json::Parse<std::optional<QList<MessageDto>>>(text).value_or(QList<MessageDto>())) {
            if (IsPending(m) && kept.size() < MaximumMessages) {
                kept.append(m);
            }
        }
    } catch (const JsonError&) {
        return {};
    }
    return kept;
}

bool PendingMessageStore::Save(const QString& accountId, const QString& roomId,
                               const QList<MessageDto>& messages) const {
    QList<MessageDto> kept;
    QHash<QString, qsizetype> places;
    for (const MessageDto& m : messages) {
        if (!IsPending(m)) {
            continue;
        }
        // Copies A1, B1, A2 end up as A2, B1. Once 32 are kept a new id is dropped, while a later
        // copy of a kept one still replaces it.
        if (const auto place = places.constFind(m.clientMessageId); place != places.cend()) {
            kept[*place] = m;
        } else if (kept.size() < MaximumMessages) {
            places.insert(m.clientMessageId, kept.size());
            kept.append(m);
        }
    }
    // An empty list is written as well: dropping the last message replaces the file and doesn't
    // delete it.
    const QByteArray text = Json::Serialize(kept).toUtf8();
    if (text.size() > MaximumFileBytes) {
        return false;
    }
    const QString path = FilePath(accountId, roomId);
    // The order matters: the text must be durably in the ".tmp" file before the rename, or a crash
    // could leave an incomplete file in the old one's place.
    if (QDir().mkpath(directory) && WriteDurably(path + u".tmp"_s, text) && Swap(path)) {
        return true;
    }
    QFile::remove(path + u".tmp"_s);
    return false;
}

bool PendingMessageStore::Remove(const QString& accountId, const QString& roomId,
                                 const QString& clientMessageId) const {
    QList<MessageDto> kept = Load(accountId, roomId);
    // Each of the room's events comes here, and most drop nothing: those leave the disk alone.
    if (kept.removeIf([&](const MessageDto& m) { return m.clientMessageId == clientMessageId; }) == 0) {
        return true;
    }
    return Save(accountId, roomId, kept);
}

QString PendingMessageStore::FilePath(const QString& accountId, const QString& roomId) const {
    // The zero character keeps the two ids apart: without it account "12" with room "3" and
    // account "1" with room "23" would share a file. The hash makes a name of 64 hex digits,
    // whatever characters the ids contain.
    const QByteArray key = (accountId + QChar(0) + roomId).toUtf8();
    return directory + u'/' + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex()) +
           u".json"_s;
}
