/*
 * Builds sticker manifests around pictures made on the spot, with each file's hash taken from the
 * picture's own bytes. The picture comes first, then its file entry, then the atlas or manifest
 * that holds the entry; a test must later serve the same bytes at the entry's address.
 */
#pragma once

#include "chat/api/StickerRecords.h"
#include "chat/stickers/StickerAssetLoader.h"
#include "platform/core/Strings.h"

#include <QBuffer>
#include <QImage>

// Small sticker files and manifests, at loopback addresses that a loopback API lets through.

inline QByteArray PngOf(QSize size, QColor colour = Qt::red) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

inline StickerFileDto FileOf(const QByteArray& png, const QString& name) {
    return {.key = u"http://127.0.0.1:9/files/"_s + name + u".png"_s, .sha256 = StickerAssetLoader::Hash(png)};
}

inline StickerAtlasDto AtlasOf(const QByteArray& png, const QString& name, QSize size) {
    StickerAtlasDto atlas;
    // Assigning through the base fills in the address and the hash; the size belongs to the atlas
    // alone and follows.
    static_cast<StickerFileDto&>(atlas) = FileOf(png, name);
    atlas.width = size.width();
    atlas.height = size.height();
    return atlas;
}

inline StickerManifestDto StillManifest(const QByteArray& png, const QString& name = u"still"_s) {
    return {.schemaVersion = 1,
            .kind = u"static_png_v1"_s,
            .assetVersion = 1,
            .preview = FileOf(png, name),
            .atlases = QList<StickerAtlasDto>()};
}

/// Frames of 32 × 32 in rows of four on one atlas, each lasting `durationMs`.
inline StickerManifestDto Flipbook(const QByteArray& atlasPng, QSize atlasSize, int frames, bool loop,
                                   const QString& name = u"book"_s, int durationMs = 100) {
    StickerManifestDto manifest{.schemaVersion = 1,
                                .kind = u"flipbook_v1"_s,
                                .assetVersion = 1,
                                .preview = FileOf(PngOf({32, 32}, Qt::gray), name + u"-preview"_s),
                                .atlases = QList{AtlasOf(atlasPng, name + u"-atlas"_s, atlasSize)},
                                .frames = QList<StickerFrameDto>(),
                                .loop = loop};
    // Frames run left to right, then down: frame 5 lies at x 32 (5 % 4 = 1) and y 32 (5 / 4 = 1).
    // An atlas of 128 × 64 has room for eight.
    for (int frame = 0; frame < frames; ++frame) {
        manifest.frames->append(
            {.x = 32 * (frame % 4), .y = 32 * (frame / 4), .width = 32, .height = 32, .durationMs = durationMs});
    }
    return manifest;
}
