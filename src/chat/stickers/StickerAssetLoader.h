#pragma once

#include "chat/api/StickerRecords.h"
#include "chat/stickers/StickerTexture.h"
#include "platform/async/Task.h"

#include <QHash>
#include <QUrl>

#include <stdexcept>

/// Why a sticker's manifest or file can't be shown; its message is the loader's own.
struct StickerAssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The one place that decides whether a sticker's manifest and files are acceptable. It fetches a file by its public
/// address, keeps the files in a content-addressed folder of the game's data within a budget of bytes, least recently
/// used first out, and turns a file into a texture that every view showing that file shares.
class StickerAssetLoader {
public:
    /// The largest PNG file that a download may deliver, and the most that a decoded picture may take.
    static constexpr qsizetype MaxEncodedBytes = 16'777'216;
    static constexpr qint64 MaxDecodedBytes = 16'777'216;
    static constexpr qint64 DefaultBudget = 67'108'864;
    static constexpr qint64 SmallestBudget = 1'048'576;
    static constexpr int MaxFrames = 48;
    static constexpr qint64 MaxDurationMs = 4000;
    static constexpr int MaxAtlasSide = 2048;
    static constexpr int MaxPngSide = 4096;

    /// An empty folder is "social-stickers" in the game's data folder, which is made when missing.
    explicit StickerAssetLoader(const QString& folder = {}, qint64 maxBytes = DefaultBudget);

    /// The game's own API, whose address decides whether plain http may serve a sticker.
    static void SetApiBase(const QUrl& apiBase);

    static bool Validate(const std::optional<StickerManifestDto>& manifest);
    static bool ValidFile(const std::optional<StickerFileDto>& file);
    /// https; http only for a loopback host while the game's API is plain http on loopback too.
    static bool AllowedPublicUri(const QUrl& uri);
    static bool IsHash(const QString& text);
    /// From the image header; none unless both sides are 1 to 4,096.
    static std::optional<QSize> PngDimensions(const QByteArray& bytes);
    /// SHA-256, in lower-case hexadecimal.
    static QString Hash(const QByteArray& bytes);
    /// The frame's rectangle in its atlas, with y from the top. None unless the frame lies wholly inside `picture`.
    static std::optional<QRect> FrameRect(const StickerFrameDto& frame, QSize picture);

    /// The file's verified bytes, from the cache or downloaded. Throws StickerAssetError.
    Task<QByteArray> LoadBytesAsync(StickerFileDto file) const;
    /// Brings the folder back within the budget, the least recently used files first.
    void Trim() const;
    /// The shared texture of the file, with one reference that the caller owns and must Dispose. An atlas is also
    /// checked against its declared size. Throws StickerAssetError.
    Task<StickerTexture*> LoadAsync(std::optional<StickerFileDto> file,
                                    std::optional<QSize> declared = std::nullopt) const;
    Task<StickerTexture*> LoadAsync(StickerAtlasDto atlas) const;

    QString Folder() const { return _folder; }
    qint64 MaxBytes() const { return _maxBytes; }
    /// The live textures of the game, by file hash.
    static const QHash<QString, StickerTexture*>& SharedTextures() { return _shared; }

private:
    QString PathOf(const StickerFileDto& file) const;

    QString _folder;
    qint64 _maxBytes;

    static inline QHash<QString, StickerTexture*> _shared;
    static inline QUrl _apiBase;
};
