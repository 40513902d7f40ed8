#pragma once

#include "devserver/Literals.h"

#include <QJsonObject>
#include <QList>

namespace devserver {

struct Call;
struct ChatMessage;
struct Coach;
class DevServer;

/// One of the stickers that the server draws itself.
struct StickerArt {
    QString id;
    /// What a purchase names.
    QString code;
    QString name;
    /// "static_png_v1" or "flipbook_v1".
    QString kind;
    int assetVersion = 1;
    bool isLooping = false;
};

/// Every sticker of the server, the stills first.
const QList<StickerArt>& Stickers();
/// Null for an unknown id.
const StickerArt* StickerOf(const QString& id);
/// The sticker's manifest. Its files' addresses are absolute, on the host and port by which the call reached the
/// server, and carry each file's SHA-256.
QJsonObject StickerManifest(const Call& call, const StickerArt& sticker);
/// The looping flipbooks, which a test may want in numbers.
QStringList LoopingStickerIds();

// For a test.

/// The sticker's manifest names a hash that none of its files has.
void MisstateStickerHash(DevServer& server, const QString& stickerId, bool isMisstated = true);
/// The sticker's files claim 4,096 × 4,096 pixels in their header, and its manifest names the hashes of those
/// files, so that they pass every check up to their decoding.
void InflateStickerFiles(DevServer& server, const QString& stickerId, bool isInflated = true);
/// The sticker's files are never answered.
void StallStickerFiles(DevServer& server, const QString& stickerId);
/// The first of the league's other coaches sends the sticker in the coach's live room, and the sockets have it at once.
const ChatMessage& StickerInRoom(DevServer& server, const Coach& coach, const QString& stickerId);

} // namespace devserver
