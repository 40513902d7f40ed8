#include "foundation/http/HttpManager.h"

#include "foundation/http/ServerClock.h"
#include "foundation/store/Keys.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Unauthorized = 401;
constexpr int MaxRenewals = 5;
constexpr TimeSpan PauseAfterRenewal = 2s;

bool IsSensitiveRequest(const QString& url) {
    static constexpr std::array paths{
        "/me/push-registration"_L1,
        "/auth/"_L1,
        "/api/v1/chat/"_L1,
        "/api/v1/reports"_L1,
        "/api/v1/stickers/"_L1,
        "/api/v1/player/stickers"_L1,
        "/api/v1/player/shop/stickers/"_L1,
        "/iap/verify"_L1,
    };
    return std::ranges::any_of(paths, [&url](QLatin1StringView path) { return url.contains(path); });
}

QString Loggable(const QString& url, const QString& body) {
    return IsSensitiveRequest(url) ? u"[redacted]"_s : body;
}

HttpResponse SessionChanged() {
    return {.ErrorMessage = u"session_changed"_s};
}

HttpResponse HandleResponse(const QString& url, const HttpReply& reply) {
    const QString text = QString::fromUtf8(reply.body);
    Log::Info(u"[HTTP Manager] Response from : %1 with status code: %2 with data : %3"_s.arg(
        url, QString::number(reply.status), Loggable(url, text)));
    ServerClock::SyncFromHeader(FindHeader(reply.headers, u"X-Server-Time"_s).value_or(QString()));

    HttpResponse response{.IsSuccess = reply.IsSuccess(),
                          .StatusCode = reply.status,
                          .RetryAfter = FindHeader(reply.headers, u"Retry-After"_s)};
    if (reply.IsSuccess()) {
        response.Data = text;
    } else {
        response.ErrorMessage = text.isEmpty() ? reply.error : text;
    }
    return response;
}

} // namespace

HttpManager::HttpManager(QString baseUrl, int timeoutSeconds)
    : _baseUrl(std::move(baseUrl)), _timeout(timeoutSeconds * 1s), _renewal(_baseUrl, _timeout) {}

Task<HttpResponse> HttpManager::SendRequestAsync(QString url, QString method, QString jsonData, QString baseUrl,
                                                 HttpHeaders headers, SessionGuard isSessionCurrent) {
    if (!isSessionCurrent) {
        isSessionCurrent = [] { return true; };
    }
    if (!isSessionCurrent()) {
        co_return SessionChanged();
    }

    url.prepend(baseUrl.isEmpty() ? _baseUrl : baseUrl);
    const auto send = [&] { return HttpClient::Instance()->Send(CreateRequest(url, method, jsonData, headers)); };
    Log::Info(u"[HTTP Manager] Sending request to : %1 , method : %2 , jsonData : %3"_s.arg(url, method,
                                                                                            Loggable(url, jsonData)));
    const HttpReply reply = co_await send();
    if (!isSessionCurrent()) {
        co_return SessionChanged();
    }
    if (reply.status != Unauthorized) {
        co_return HandleResponse(url, reply);
    }

    Log::Warning(u"Got 401 Unauthorized. Trying to refresh token..."_s);
    for (int attempt = 0; attempt < MaxRenewals; ++attempt) {
        if (!isSessionCurrent()) {
            co_return SessionChanged();
        }
        const bool isRenewed = co_await _renewal.TryRefreshTokenAsync(isSessionCurrent);
        co_await Delay(PauseAfterRenewal);
        if (isRenewed) {
            if (!isSessionCurrent()) {
                co_return SessionChanged();
            }
            co_return HandleResponse(url, co_await send());
        }
    }
    co_return HttpResponse{.StatusCode = Unauthorized, .ErrorMessage = u"unauthorized"_s};
}

HttpRequest HttpManager::CreateRequest(const QString& url, const QString& method, const QString& jsonData,
                                       const HttpHeaders& headers) const {
    HttpRequest request{.method = method, .url = url, .body = jsonData.toUtf8(), .deadline = _timeout};
    SetHeader(request.headers, u"Content-Type"_s, u"application/json"_s);
    for (const auto& [name, value] : headers) {
        SetHeader(request.headers, name, value);
    }
    if (const QString token = DataManager::Get<AccessToken>(); !token.isEmpty()) {
        SetHeader(request.headers, u"Authorization"_s, u"Bearer "_s + token);
    }
    return request;
}
