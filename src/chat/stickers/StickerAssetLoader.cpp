#include "chat/stickers/StickerAssetLoader.h"

#include "platform/async/WorkerPool.h"
#include "platform/core/Strings.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSet>
#include <QtEndian>

namespace {

const QString StaticKind = u"static_png_v1"_s;
const QString FlipbookKind = u"flipbook_v1"_s;

bool IsLoopback(const QUrl& url) {
    const QString host = url.host();
    return host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

/// Sums in 64 bits, so that no manifest's numbers wrap.
bool ValidFrame(const StickerFrameDto& frame, const QList<StickerAtlasDto>& atlases) {
    if (frame.atlas < 0 || frame.atlas >= atlases.size() || frame.durationMs < 1) {
        return false;
    }
    const StickerAtlasDto& atlas = atlases.at(frame.atlas);
    return StickerAssetLoader::FrameRect(frame, {atlas.width, atlas.height}).has_value();
}

bool ValidFlipbook(const StickerManifestDto& manifest) {
    if (!manifest.atlases || manifest.atlases->isEmpty() || !manifest.frames || manifest.frames->isEmpty() ||
        manifest.frames->size() > StickerAssetLoader::MaxFrames) {
        return false;
    }
    qint64 decoded = 0;
    for (const StickerAtlasDto& atlas : *manifest.atlases) {
        if (!StickerAssetLoader::ValidFile(atlas) || atlas.width < 1 ||
            atlas.width > StickerAssetLoader::MaxAtlasSide || atlas.height < 1 ||
            atlas.height > StickerAssetLoader::MaxAtlasSide) {
            return false;
        }
        decoded += qint64(atlas.width) * atlas.height * 4;
        if (decoded > StickerAssetLoader::MaxDecodedBytes) {
            return false;
        }
    }
    qint64 duration = 0;
    for (const StickerFrameDto& frame : *manifest.frames) {
        if (!ValidFrame(frame, *manifest.atlases)) {
            return false;
        }
        duration += frame.durationMs;
    }
    return duration <= StickerAssetLoader::MaxDurationMs;
}

/// Reading a cached file, hashing it and decoding a picture take milliseconds each, which a list that scrolls stickers
/// into view can't spend in its frames.
WorkerPool& Workers() {
    static WorkerPool workers(2);
    return workers;
}

/// The cached file's bytes while they still hash to `sha256`; a file that doesn't is removed.
std::optional<QByteArray> ReadCached(const QString& path, const QString& sha256) {
    QFile cached(path);
    if (!cached.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = cached.readAll();
    if (StickerAssetLoader::Hash(bytes).compare(sha256, Qt::CaseInsensitive) != 0) {
        cached.close();
        cached.remove();
        return std::nullopt;
    }
    cached.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileAccessTime);
    return bytes;
}

/// The picture as decoded, once its header is within the limits and, for an atlas, the size that it was declared.
QImage Decode(const QByteArray& bytes, std::optional<QSize> declared) {
    const std::optional<QSize> size = StickerAssetLoader::PngDimensions(bytes);
    if (!size || qint64(size->width()) * size->height() * 4 > StickerAssetLoader::MaxDecodedBytes) {
        throw StickerAssetError("Sticker decoded image exceeds memory limit");
    }
    if (declared && *declared != *size) {
        throw StickerAssetError("Sticker atlas dimensions mismatch");
    }
    QImage image = QImage::fromData(bytes, "PNG");
    // The header may promise one size and the pixels hold another: frames are cut from what was decoded.
    if (image.isNull() || image.size() != *size) {
        throw StickerAssetError("Invalid sticker PNG");
    }
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return image;
}

} // namespace

StickerAssetLoader::StickerAssetLoader(const QString& folder, qint64 maxBytes)
    : _folder(folder.isEmpty() ? DataFolder::FilePath(u"social-stickers"_s) : folder),
      _maxBytes(std::max(SmallestBudget, maxBytes)) {
    // Every sticker of a list makes a loader as it comes into view: the folder is looked for once.
    static QSet<QString> made;
    if (!made.contains(_folder) || !QFileInfo::exists(_folder)) {
        QDir().mkpath(_folder);
        made.insert(_folder);
    }
}

void StickerAssetLoader::SetApiBase(const QUrl& apiBase) {
    _apiBase = apiBase;
}

bool StickerAssetLoader::Validate(const std::optional<StickerManifestDto>& manifest) {
    if (!manifest || manifest->schemaVersion != 1 || manifest->assetVersion < 1) {
        return false;
    }
    if (manifest->kind == StaticKind) {
        return ValidFile(manifest->preview) && manifest->atlases && manifest->atlases->isEmpty();
    }
    return manifest->kind == FlipbookKind && ValidFlipbook(*manifest);
}

bool StickerAssetLoader::ValidFile(const std::optional<StickerFileDto>& file) {
    if (!file || file->key.isEmpty()) {
        return false;
    }
    const QUrl url(file->key, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && AllowedPublicUri(url) && IsHash(file->sha256);
}

bool StickerAssetLoader::AllowedPublicUri(const QUrl& uri) {
    if (uri.scheme() == u"https") {
        return !uri.host().isEmpty();
    }
    return uri.scheme() == u"http" && IsLoopback(uri) && _apiBase.scheme() == u"http" && IsLoopback(_apiBase);
}

bool StickerAssetLoader::IsHash(const QString& text) {
    return text.size() == 64 && std::ranges::all_of(text, [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
           });
}

std::optional<QSize> StickerAssetLoader::PngDimensions(const QByteArray& bytes) {
    if (bytes.size() < 24 || !bytes.startsWith("\x89PNG")) {
        return std::nullopt;
    }
    const quint32 width = qFromBigEndian<quint32>(bytes.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(bytes.constData() + 20);
    if (width < 1 || width > MaxPngSide || height < 1 || height > MaxPngSide) {
        return std::nullopt;
    }
    return QSize(int(width), int(height));
}

QString StickerAssetLoader::Hash(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

std::optional<QRect> StickerAssetLoader::FrameRect(const StickerFrameDto& frame, QSize picture) {
    if (frame.x < 0 || frame.y < 0 || frame.width < 1 || frame.height < 1 ||
        qint64(frame.x) + frame.width > picture.width() || qint64(frame.y) + frame.height > picture.height()) {
        return std::nullopt;
    }
    return QRect(frame.x, frame.y, frame.width, frame.height);
}

QString StickerAssetLoader::PathOf(const StickerFileDto& file) const {
    return _folder + u'/' + file.sha256.toLower() + u".png"_s;
}

Task<QByteArray> StickerAssetLoader::LoadBytesAsync(StickerFileDto file) const {
    if (!ValidFile(file)) {
        throw StickerAssetError("Invalid public media reference");
    }
    const QString path = PathOf(file);
    if (std::optional<QByteArray> cached =
            co_await Workers().Run([path, sha256 = file.sha256] { return ReadCached(path, sha256); })) {
        co_return *std::move(cached);
    }

    // A public file: the game's token stays at home.
    const HttpReply reply =
        co_await HttpClient::Instance()->Send({.method = u"GET"_s, .url = file.key, .bodyLimit = MaxEncodedBytes});
    if (!reply.IsSuccess()) {
        throw StickerAssetError("Sticker download failed: " + reply.error.toStdString());
    }
    if (reply.body.isEmpty() || !PngDimensions(reply.body) ||
        Hash(reply.body).compare(file.sha256, Qt::CaseInsensitive) != 0) {
        throw StickerAssetError("Sticker checksum mismatch");
    }
    QFile written(path);
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) || written.write(reply.body) != reply.body.size()) {
        throw StickerAssetError("Sticker cache write failed: " + written.errorString().toStdString());
    }
    written.close();
    Trim();
    co_return reply.body;
}

void StickerAssetLoader::Trim() const {
    QFileInfoList files = QDir(_folder).entryInfoList({u"*.png"_s}, QDir::Files);
    qint64 total = 0;
    for (const QFileInfo& file : files) {
        total += file.size();
    }
    std::ranges::stable_sort(files, {}, [](const QFileInfo& file) { return file.lastRead(); });
    for (const QFileInfo& file : files) {
        if (total <= _maxBytes) {
            break;
        }
        QFile::remove(file.filePath());
        total -= file.size();
    }
}

Task<StickerTexture*> StickerAssetLoader::LoadAsync(StickerAtlasDto atlas) const {
    return LoadAsync(StickerFileDto(atlas), QSize(atlas.width, atlas.height));
}

Task<StickerTexture*> StickerAssetLoader::LoadAsync(std::optional<StickerFileDto> file,
                                                    std::optional<QSize> declared) const {
    if (!ValidFile(file)) {
        throw StickerAssetError("Invalid public media reference");
    }
    const QString key = file->sha256.toLower();
    if (StickerTexture* held = _shared.value(key)) {
        co_return held->Retain();
    }
    const QByteArray bytes = co_await LoadBytesAsync(*file);
    QImage image = co_await Workers().Run([bytes, declared] { return Decode(bytes, declared); });
    if (StickerTexture* held = _shared.value(key)) {
        co_return held->Retain();
    }
    auto* texture = new StickerTexture(std::move(image), [key](const StickerTexture* released) {
        if (_shared.value(key) == released) {
            _shared.remove(key);
        }
    });
    _shared.insert(key, texture);
    co_return texture;
}
