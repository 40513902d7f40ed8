#include "foundation/images/ImageLoaderService.h"

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/DataFolder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>

namespace {

const QString CacheFolder = u"files/"_s;

// About a screenful of portraits, so that reopening a screen decodes none of them.
constexpr qsizetype RecentBytes = 6 << 20;

// Every other picture waits behind a download that stalls.
constexpr TimeSpan DownloadDeadline = 20s;

QString CacheName(const QString& url) {
    return CacheFolder + QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

QImage TryLoadCachedImage(const QString& url) {
    const QString name = CacheName(url);
    QFile file(DataFolder::FilePath(name));
    if (!file.exists()) {
        return {};
    }
    QImage image = QImage::fromData(DataFolder::ReadFile(name));
    if (image.isNull()) {
        Log::Error(u"[ImageLoader] The cached copy of %1 is unreadable."_s.arg(url));
        if (!file.remove()) {
            Log::Error(u"[ImageLoader] Can't delete %1: %2"_s.arg(name, file.errorString()));
        }
    }
    return image;
}

void WriteToCache(const QString& url, const QImage& image) {
    QBuffer png;
    image.save(&png, "PNG");
    DataFolder::WriteFile(CacheName(url), png.data());
}

Task<QImage> ProcessPendingDownload(QString url) {
    if (QImage cached = TryLoadCachedImage(url); !cached.isNull()) {
        co_return cached;
    }

    Log::Info(u"[ImageLoader] Downloading image: "_s + url + u']');
    const HttpReply reply =
        co_await HttpClient::Instance()->Send({.method = u"GET"_s, .url = url, .deadline = DownloadDeadline});
    QImage image = reply.IsSuccess() ? QImage::fromData(reply.body) : QImage();
    if (image.isNull()) {
        Log::Error(u"Error in downloading image: "_s + (reply.IsSuccess() ? u"not a picture"_s : reply.error));
    } else {
        WriteToCache(url, image);
    }
    co_return image;
}

} // namespace

void ImageLoaderService::Request::Answer(const QImage& image) const {
    Log::Isolate([&] { image.isNull() ? onError() : onSuccess(image); });
}

ImageLoaderService::ImageLoaderService(QString baseUrl) : _baseUrl(std::move(baseUrl)), _recent(RecentBytes) {
    while (_baseUrl.endsWith(u'/')) {
        _baseUrl.chop(1);
    }
    DataFolder::MakeFolder(CacheFolder);
}

void ImageLoaderService::LoadTexture(const QString& imageUrl, Action<const QImage&> onSuccess, Action<> onError) {
    const QString url = BuildFullUrl(imageUrl);
    Request request{std::move(onSuccess), std::move(onError)};
    // A picture that only this table still holds is on no screen any more.
    _shown.removeIf([this](const auto& entry) {
        if (!entry.value().isDetached()) {
            return false;
        }
        _recent.insert(entry.key(), new QImage(entry.value()), entry.value().sizeInBytes());
        return true;
    });
    QImage& shown = _shown[url];
    if (shown.isNull()) {
        const std::unique_ptr<QImage> recent(_recent.take(url));
        shown = recent ? *recent : TryLoadCachedImage(url);
    }
    if (!shown.isNull()) {
        request.Answer(QImage(shown));
    } else {
        _shown.remove(url);
        EnqueueDownload(url, std::move(request));
    }
}

QString ImageLoaderService::BuildFullUrl(const QString& imageUrl) const {
    if (imageUrl.isEmpty() || imageUrl.startsWith(u"http://", Qt::CaseInsensitive) ||
        imageUrl.startsWith(u"https://", Qt::CaseInsensitive)) {
        return imageUrl;
    }
    return imageUrl.startsWith(u'/') ? _baseUrl + imageUrl : _baseUrl + u'/' + imageUrl;
}

void ImageLoaderService::EnqueueDownload(const QString& url, Request request) {
    if (!_pendingByUrl.contains(url)) {
        _downloadQueue.enqueue(url);
    }
    _pendingByUrl[url].append(std::move(request));
    if (!_isProcessingQueue) {
        Start(ProcessDownloadQueue());
    }
}

Task<> ImageLoaderService::ProcessDownloadQueue() {
    _isProcessingQueue = true;
    const auto finished = qScopeGuard([this] { _isProcessingQueue = false; });
    while (!_downloadQueue.isEmpty()) {
        const QString url = _downloadQueue.dequeue();
        QImage image;
        try {
            image = co_await ProcessPendingDownload(url);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
        if (!image.isNull()) {
            _shown.insert(url, image);
        }
        for (const Request& request : _pendingByUrl.take(url)) {
            request.Answer(image);
        }
    }
}
