#pragma once

#include "foundation/services/ServiceLocator.h"
#include "platform/async/Task.h"
#include "platform/core/Action.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QQueue>

/// Turns the picture addresses of the server's documents into images. Downloads run one at a time and stay on disk.
/// Items that show the same address share its pixels, and the pictures shown last stay decoded for a while.
class ImageLoaderService final : public IService {
public:
    explicit ImageLoaderService(QString baseUrl);

    /// The address is absolute or relative to the base. A cached picture calls back before this returns.
    void LoadTexture(const QString& imageUrl, Action<const QImage&> onSuccess, Action<> onError = {});

private:
    struct Request {
        Action<const QImage&> onSuccess;
        Action<> onError;

        /// A null image is a failure.
        void Answer(const QImage& image) const;
    };

    QString BuildFullUrl(const QString& imageUrl) const;
    void EnqueueDownload(const QString& url, Request request);
    Task<> ProcessDownloadQueue();

    QString _baseUrl;
    QQueue<QString> _downloadQueue;
    QHash<QString, QList<Request>> _pendingByUrl;
    QHash<QString, QImage> _shown;
    QCache<QString, QImage> _recent;
    bool _isProcessingQueue = false;
};
