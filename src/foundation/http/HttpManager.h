#pragma once

#include "foundation/http/HttpResponse.h"
#include "foundation/http/TokenRenewal.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/json/Json.h"

/// The one client of the game server's REST interface. It adds the bearer token, and renews it when it is refused.
class HttpManager final : public IService {
public:
    HttpManager(QString baseUrl, int timeoutSeconds);

    /// `url` is appended as it is to `baseUrl`, or to the manager's own when that is empty. Once `isSessionCurrent`
    /// turns false, the answer is "session_changed". Throws JsonError when a renewal's answer can't be read.
    Task<HttpResponse> SendRequestAsync(QString url, QString method, QString jsonData = {}, QString baseUrl = {},
                                        HttpHeaders headers = {}, SessionGuard isSessionCurrent = {});

    /// Sends a record; an absent one is the text null.
    template <class Body>
        requires(!std::convertible_to<Body, QString>)
    Task<HttpResponse> SendRequestAsync(QString url, QString method, const Body& body, QString baseUrl = {}) {
        return SendRequestAsync(std::move(url), std::move(method), Json::Serialize(body), std::move(baseUrl));
    }

private:
    HttpRequest CreateRequest(const QString& url, const QString& method, const QString& jsonData,
                              const HttpHeaders& headers) const;

    QString _baseUrl;
    TimeSpan _timeout;
    TokenRenewal _renewal;
};
