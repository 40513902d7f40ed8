#pragma once

#include "devserver/DevServer.h"
#include "support/Testing.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

struct Answer {
    /// 0 when no answer came.
    int status;
    QByteArray body;
    QByteArray serverTime;
    QByteArray retryAfter;
    QJsonValue json;

    QJsonValue operator[](const char* name) const { return json[QLatin1String(name)]; }
    QString Code() const { return (*this)["code"].toString(); }
};

/// Talks to a development server over real HTTP, as one device.
class ApiClient {
public:
    explicit ApiClient(QString url) : _url(std::move(url)) {}

    /// Keeps the access token for the requests that follow.
    Answer SignIn(const QString& deviceId = u"phone"_s);

    Answer Get(const QString& path) { return Finish(Start("GET", path)); }
    Answer Post(const QString& path, const QJsonObject& body = {}) { return Finish(Start("POST", path, body)); }
    Answer Put(const QString& path, const QJsonObject& body) { return Finish(Start("PUT", path, body)); }
    Answer Patch(const QString& path, const QJsonObject& body) { return Finish(Start("PATCH", path, body)); }
    Answer Delete(const QString& path, const QJsonObject& body = {}) { return Finish(Start("DELETE", path, body)); }

    QNetworkReply* Start(const QByteArray& method, const QString& path, const QJsonObject& body = {});
    static Answer Finish(QNetworkReply* reply);

    QString accessToken;
    /// Sent with every request, such as an Idempotency-Key.
    QHash<QByteArray, QByteArray> headers;

private:
    QString _url;
    QNetworkAccessManager _network;
};

void PrintTo(const QJsonValue& value, std::ostream* stream);
