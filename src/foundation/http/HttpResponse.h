#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The outcome of a request to the game server. A failure is a value, never an exception.
struct HttpResponse {
    bool IsSuccess = false;
    /// 0 when no answer arrived.
    qint64 StatusCode = 0;
    /// The body of a successful answer, in UTF-8 as it came. It is decoded where it is read: for a large body, on a
    /// worker.
    QByteArray Data;
    /// The body of a failed answer or, when it has none, the transport's own text.
    QString ErrorMessage;
    std::optional<QString> RetryAfter;
};
