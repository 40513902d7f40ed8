#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/AsyncLock.h"
#include "platform/async/SharedTask.h"
#include "platform/async/WorkerPool.h"
#include "platform/core/Action.h"

#include <QCache>
#include <QHash>
#include <QImage>

/// Turns the picture addresses of the server's documents into images. Downloads run one at a time and stay on disk
/// as they came; pictures are decoded on worker threads, no larger than asked, and the last ones asked for stay
/// decoded within one budget of bytes.
class ImageLoaderService final : public IService {
public:
    explicit ImageLoaderService(QString baseUrl);

    /// The address is absolute or relative to the base. The picture is scaled down, never up, to fit the pixels, or
    /// to cover them when the mode expands. A decoded picture calls back before this returns, any other afterwards.
    void LoadTexture(const QString& imageUrl, QSize pixels, Qt::AspectRatioMode mode, Action<const QImage&> onSuccess,
                     Action<> onError = {});

private:
    struct Key {
        QString url;
        QSize pixels;
        Qt::AspectRatioMode mode;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            return qHashMulti(seed, key.url, key.pixels.width(), key.pixels.height(), key.mode);
        }
    };

    struct Request {
        Action<const QImage&> onSuccess;
        Action<> onError;

        /// A null image is a failure.
        void Answer(const QImage& image) const;
    };

    QString BuildFullUrl(const QString& imageUrl) const;
    Task<> Produce(Key key);
    Task<QImage> ReadFromDisk(Key key);
    /// Shares one download among the sizes asked of a picture. False when the server gave none.
    Task<bool> Downloaded(QString url);
    Task<bool> Download(QString url);

    QString _baseUrl;
    QHash<Key, QList<Request>> _waiting;
    QCache<Key, QImage> _decoded;
    QHash<QString, SharedTask<bool>> _downloading;
    AsyncLock _downloads;
    WorkerPool _decoders;
};
