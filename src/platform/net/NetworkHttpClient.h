#pragma once

#include "platform/net/HttpClient.h"

#include <QNetworkAccessManager>

/// The real transport: http and https only, certificates verified. Only a GET is ever redirected or sent again, and
/// one that carries credentials stays at its origin.
class NetworkHttpClient final : public HttpClient {
public:
    static constexpr qsizetype MaxAnswerSize = 32 * 1024 * 1024;

    Task<HttpReply> Send(HttpRequest request) override;

private:
    QNetworkReply* Open(const QUrl& url, const HttpRequest& request);

    QNetworkAccessManager _network;
};
