#pragma once

#include "platform/async/Task.h"
#include "platform/core/ScopedInstance.h"
#include "platform/time/Instant.h"

#include <QByteArray>
#include <QList>

#include <optional>

using HttpHeaders = QList<std::pair<QString, QString>>;

struct HttpRequest {
    QString method;
    /// May hold spaces and any letters; they are percent-encoded on the wire.
    QString url;
    HttpHeaders headers;
    QByteArray body;
    /// For the whole exchange, not only for silence.
    TimeSpan deadline = 60s;
    /// An answer whose body grows beyond this many bytes fails as it streams in, before it is held whole. The
    /// transport's own cap holds without it, and above it.
    std::optional<qsizetype> bodyLimit;
};

struct HttpReply {
    /// 0 when no answer arrived.
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    /// Empty when the whole answer arrived and its status is below 400.
    QString error;

    bool IsSuccess() const { return error.isEmpty(); }
};

/// The value of a header, its name matched ignoring case.
std::optional<QString> FindHeader(const HttpHeaders& headers, const QString& name);

/// Adds a header, in place of any other of that name.
void SetHeader(HttpHeaders& headers, const QString& name, const QString& value);

/// The transport under every request. The game runs on a NetworkHttpClient.
class HttpClient : public ScopedInstance<HttpClient> {
public:
    virtual ~HttpClient() = default;

    /// A failure is a reply with an error. Throws only OperationCanceled, when the game quits.
    virtual Task<HttpReply> Send(HttpRequest request) = 0;
};
