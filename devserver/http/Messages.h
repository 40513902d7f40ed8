#pragma once

#include <QJsonValue>
#include <QMap>

namespace devserver {

struct Request {
    QString method;
    /// Decoded, without the query.
    QString path;
    QString query;
    QByteArray body;
    /// By lower-case name.
    QMap<QString, QString> headers;
};

struct Response {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    /// Besides the type, the length and the server's time.
    QMap<QString, QString> headers;
};

/// Thrown by a route to turn its request down.
struct Refusal {
    int status;
    QString code;
    QJsonValue details;
};

/// The document is an object or an array.
Response JsonResponse(const QJsonValue& document);
Response ErrorResponse(const Refusal& refusal);

} // namespace devserver
