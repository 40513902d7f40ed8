/*
 * Sends JSON requests to the server with the stored token and waits for each reply, which it
 * unpacks into an `Answer`.
 */
#include "ApiClient.h"

#include <QJsonDocument>

Answer ApiClient::SignIn(const QString& deviceId) {
    const Answer answer = Post(u"/api/v1/auth/guest"_s, {{"device_id", deviceId}});
    accessToken = answer["tokens"]["access_token"].toString();
    return answer;
}

QNetworkReply* ApiClient::Start(const QByteArray& method, const QString& path, const QJsonObject& body) {
    QNetworkRequest request{QUrl(_url + path)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setRawHeader("Authorization", "Bearer " + accessToken.toLatin1());
    // These come last, so a header of the same name replaces one set above.
    for (const auto& [name, value] : headers.asKeyValueRange()) {
        request.setRawHeader(name, value);
    }
    // An empty object goes out as no body at all, not as `{}`.
    return _network.sendCustomRequest(request, method, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
}

Answer ApiClient::Finish(QNetworkReply* reply) {
    EXPECT_TRUE(WaitUntil([&] { return reply->isFinished(); }));
    const QByteArray body = reply->readAll();
    return {
        .status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        .body = body,
        .serverTime = reply->rawHeader("X-Server-Time"),
        .retryAfter = reply->rawHeader("Retry-After"),
        .json = QJsonValue::fromVariant(QJsonDocument::fromJson(body).toVariant()),
    };
}

// A JSON document can't hold a bare value, so the value is written inside an array and the
// brackets are cut off: `[3]` prints as `3`.
void PrintTo(const QJsonValue& value, std::ostream* stream) {
    *stream << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
}
