/*
 * Answers a picture request from the nearest source that has it: the decoded cache, then the file
 * on disk, then the server. LoadTexture gathers equal requests under one key and starts Produce
 * for the first of them; Produce reads or downloads the picture, caches it and answers the whole
 * group. Two sizes of a picture have different keys and are decoded apart, but they share the file
 * and a running download. The maps have no lock: the work given to the decoders captures copies
 * and touches none of them.
 */
#include "foundation/images/ImageLoaderService.h"

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/DataFolder.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QScopeGuard>

namespace {

const QString CacheFolder = u"files/"_s;

// A few screenfuls of portraits at twice the pixels that they are drawn at.
constexpr qsizetype DecodedBytes = 32 << 20;

// A large picture takes a worker for a second or so; more at once would only add to the memory that they need.
constexpr int Decoders = 2;

// Every other picture waits behind a download that stalls.
constexpr TimeSpan DownloadDeadline = 20s;

// The hash turns an address of any length and characters into 32 hex digits that fit a file name.
// The size asked for is not part of it, so every size of a picture reads the same file.
QString CacheName(const QString& url) {
    return CacheFolder + QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool IsOnDisk(const QString& url) {
    return QFile::exists(DataFolder::FilePath(CacheName(url)));
}

/// Runs on a worker. Reading at a smaller size makes a smaller image, not always a faster one: most formats are read
/// whole and then scaled.
QImage Decode(const QString& path, QSize pixels, Qt::AspectRatioMode mode) {
    QImageReader reader(path);
    const QSize full = reader.size();
    // A 1000x500 picture asked to fit 200x200 is read at 200x100. A very flat one, 3000x2 to fit
    // 100x100, would come out as 100x0, so each side is kept at 1 or more. When the reader can't
    // tell the size, the full width is -1, the test below fails and the picture is read unscaled.
    const QSize fitted = full.scaled(pixels, mode).expandedTo({1, 1});
    if (!fitted.isEmpty() && fitted.width() < full.width()) {
        reader.setScaledSize(fitted);
    }
    return reader.read();
}

} // namespace

void ImageLoaderService::Request::Answer(const QImage& image) const {
    Log::Isolate([&] { image.isNull() ? onError() : onSuccess(image); });
}

ImageLoaderService::ImageLoaderService(QString baseUrl)
    : _baseUrl(std::move(baseUrl)), _decoded(DecodedBytes), _decoders(Decoders) {
    // BuildFullUrl relies on a base without a closing slash: "base/" with "a.png" or "/a.png"
    // gives "base/a.png" both times, and so one key and one file.
    while (_baseUrl.endsWith(u'/')) {
        _baseUrl.chop(1);
    }
    DataFolder::MakeFolder(CacheFolder);
}

void ImageLoaderService::LoadTexture(const QString& imageUrl, QSize pixels, Qt::AspectRatioMode mode,
                                     Action<const QImage&> onSuccess, Action<> onError) {
    Key key{BuildFullUrl(imageUrl), pixels, mode};
    Request request{std::move(onSuccess), std::move(onError)};
    // The callback gets its own copy, which shares the pixels. It may load other pictures, and
    // those can push this entry out of the cache while the callback still uses the image.
    if (const QImage* decoded = _decoded.object(key)) {
        request.Answer(QImage(*decoded));
        return;
    }
    QList<Request>& waiting = _waiting[key];
    waiting.append(std::move(request));
    // A longer list means that Produce is already at work for this key and will answer the new
    // request too.
    if (waiting.size() == 1) {
        Start(Produce(std::move(key)));
    }
}

QString ImageLoaderService::BuildFullUrl(const QString& imageUrl) const {
    if (imageUrl.isEmpty() || imageUrl.startsWith(u"http://", Qt::CaseInsensitive) ||
        imageUrl.startsWith(u"https://", Qt::CaseInsensitive)) {
        return imageUrl;
    }
    return imageUrl.startsWith(u'/') ? _baseUrl + imageUrl : _baseUrl + u'/' + imageUrl;
}

Task<> ImageLoaderService::Produce(Key key) {
    QImage image;
    try {
        if (IsOnDisk(key.url)) {
            image = co_await ReadFromDisk(key);
        }
        // Also reached when a file was there but couldn't be decoded: ReadFromDisk has tried to
        // delete it, and the picture is fetched once more.
        if (image.isNull() && co_await Downloaded(key.url)) {
            image = co_await ReadFromDisk(key);
        }
    } catch (const std::exception& exception) {
        // Caught here so that the code below still runs. Otherwise the key would stay in _waiting
        // and later requests for it would join a list that nobody answers.
        Log::Exception(exception);
    }
    if (!image.isNull()) {
        // The cache owns the new image and counts its bytes: at 4 bytes a pixel, a 1024x1024
        // picture takes 4 MiB, so eight fill the budget. An image larger than the whole budget is
        // deleted at once, which is why the answers below use the local one.
        _decoded.insert(key, new QImage(image), image.sizeInBytes());
    }
    // The list leaves the map before the first callback runs, so a callback that asks for the same
    // picture can't change the list being walked.
    for (const Request& request : _waiting.take(key)) {
        request.Answer(image);
    }
}

Task<QImage> ImageLoaderService::ReadFromDisk(Key key) {
    const QString name = CacheName(key.url);
    QImage image =
        co_await _decoders.Run([key, path = DataFolder::FilePath(name)] { return Decode(path, key.pixels, key.mode); });
    if (image.isNull()) {
        Log::Error(u"[ImageLoader] %1 is no picture that can be read."_s.arg(key.url));
        // An unreadable file would be found again at every request and stand in the way of a new
        // download.
        if (QFile file(DataFolder::FilePath(name)); file.exists() && !file.remove()) {
            Log::Error(u"[ImageLoader] Can't delete %1: %2"_s.arg(name, file.errorString()));
        }
    }
    co_return image;
}

Task<bool> ImageLoaderService::Downloaded(QString url) {
    // Drops the entry when the wait ends, by an exception too, so that a later request can try a
    // failed download again.
    const auto forget = qScopeGuard([this, url] { _downloading.remove(url); });
    auto running = _downloading.constFind(url);
    if (running == _downloading.cend()) {
        running = _downloading.insert(url, SharedTask<bool>(Download(url)));
    }
    // Copied because other requests can change the hash during the wait, which would leave the
    // iterator invalid.
    const SharedTask<bool> download = *running;
    co_return co_await download.Wait();
}

Task<bool> ImageLoaderService::Download(QString url) {
    // Held until the coroutine ends, so the next download starts only after this one is written.
    // The deadline counts from the sending, not from the wait for the turn.
    const AsyncLock::Holder turn = co_await _downloads.Acquire();
    Log::Info(u"[ImageLoader] Downloading image: "_s + url + u']');
    const HttpReply reply =
        co_await HttpClient::Instance()->Send({.method = u"GET"_s, .url = url, .deadline = DownloadDeadline});
    if (!reply.IsSuccess()) {
        Log::Error(u"Error in downloading image: "_s + reply.error);
        co_return false;
    }
    co_return DataFolder::WriteFile(CacheName(url), reply.body);
}
