/*
 * Sends a call with the stored bearer token and turns the reply into an HttpResponse, logging both
 * and setting the server clock on the way. A 401 starts a loop that has TokenRenewal fetch new
 * tokens, pauses, and sends the call once more. The session guard is asked again after waits,
 * since the player may have changed while the coroutine was suspended; the call then ends as
 * "session_changed".
 */
#include "foundation/http/HttpManager.h"

#include "foundation/http/ServerClock.h"
#include "foundation/store/Keys.h"
#include "foundation/text/Truncation.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace {

constexpr int Unauthorized = 401;
constexpr int MaxRenewals = 5;
// Follows a failed renewal as well as a successful one, so five failures in a row spend at least 5
// * 2 = 10 seconds in pauses.
constexpr TimeSpan PauseAfterRenewal = 2s;

/// The log's own copies would take a huge body's size several times over, so a long one is logged by its start.
constexpr qsizetype LoggedBodyLength = 2000;

/// What coaches write to one another and to the moderators, and the stickers that they own and buy.
constexpr QLatin1StringView PrivatePaths[] = {"/api/v1/chat/"_L1, "/api/v1/reports"_L1, "/api/v1/stickers/"_L1,
                                              "/api/v1/player/stickers"_L1, "/api/v1/player/shop/stickers/"_L1};

// Hides the bodies only; the address is still logged. A private path matches with whatever follows
// it, so "/api/v1/reports" covers "/api/v1/reports/5" too.
bool IsRedacted(const ApiCall& call) {
    return call.isRedacted ||
           std::ranges::any_of(PrivatePaths, [&call](QLatin1StringView path) { return call.path.contains(path); });
}

QString Loggable(const ApiCall& call, const QString& body) {
    if (IsRedacted(call)) {
        return u"[redacted]"_s;
    }
    const QString start = Truncated(body, LoggedBodyLength);
    return start.size() == body.size() ? body : start + u"… (%1 characters)"_s.arg(body.size());
}

/// Decodes no more of an answer than the log keeps. A sequence that the cut splits lies beyond the units kept, as none
/// of them takes more than three bytes.
QString Loggable(const ApiCall& call, const QByteArray& body) {
    if (IsRedacted(call)) {
        return u"[redacted]"_s;
    }
    // Cuts at 2000 * 4 = 8000 bytes. At three bytes or fewer for each UTF-16 unit, these decode to
    // more than 2000 units, so a body that was cut here also gets the note of its size below.
    const QString start = QString::fromUtf8(body.first(std::min(body.size(), LoggedBodyLength * 4)));
    return start.size() <= LoggedBodyLength ? start
                                            : Truncated(start, LoggedBodyLength) + u"… (%1 bytes)"_s.arg(body.size());
}

// The status stays 0, so ApiFailure::MayHaveActed holds for this response.
HttpResponse SessionChanged() {
    return {.ErrorMessage = u"session_changed"_s};
}

HttpResponse HandleResponse(const QString& url, const ApiCall& call, const HttpReply& reply) {
    Log::Info(u"[HTTP Manager] Response from : %1 with status code: %2 with data : %3"_s.arg(
        url, QString::number(reply.status), Loggable(call, reply.body)));
    // Runs for failed answers too. Without the header the text is empty and the clock keeps its
    // anchor. The 401 that sets off a renewal doesn't come through here.
    ServerClock::SyncFromHeader(FindHeader(reply.headers, u"X-Server-Time"_s).value_or(QString()));

    HttpResponse response{.IsSuccess = reply.IsSuccess(),
                          .StatusCode = reply.status,
                          .RetryAfter = FindHeader(reply.headers, u"Retry-After"_s)};
    if (reply.IsSuccess()) {
        response.Data = reply.body;
    } else {
        response.ErrorMessage = reply.body.isEmpty() ? reply.error : QString::fromUtf8(reply.body);
    }
    return response;
}

} // namespace

// `_renewal` copies the two members before it, so they must stay declared ahead of it. It signs in
// at the manager's own address, even for a call that brings its own `baseUrl`.
HttpManager::HttpManager(QString baseUrl, int timeoutSeconds)
    : _baseUrl(std::move(baseUrl)), _timeout(timeoutSeconds * 1s), _renewal(_baseUrl, _timeout) {}

Task<HttpResponse> HttpManager::SendRequestAsync(ApiCall call) {
    const UnderWay underWay(_underWay);
    // Calling an empty std::function throws, so a call without a guard gets one that always
    // agrees.
    const SessionGuard isSessionCurrent = call.isSessionCurrent ? call.isSessionCurrent : [] { return true; };
    if (!isSessionCurrent()) {
        co_return SessionChanged();
    }

    const QString url = (call.baseUrl.isEmpty() ? _baseUrl : call.baseUrl) + call.path;
    // Builds the request anew each time, so that the second sending picks up the token that the
    // renewal stored. It captures by reference, which holds across the waits because `call` and
    // `url` live in the coroutine's frame.
    const auto send = [&] { return HttpClient::Instance()->Send(CreateRequest(url, call)); };
    Log::Info(u"[HTTP Manager] Sending request to : %1 , method : %2 , jsonData : %3"_s.arg(url, call.method,
                                                                                            Loggable(call, call.body)));
    const HttpReply reply = co_await send();
    if (!isSessionCurrent()) {
        co_return SessionChanged();
    }
    if (reply.status != Unauthorized) {
        co_return HandleResponse(url, call, reply);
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
            // This answer is final: a second 401 is handed to the caller like any other failure
            // and starts no further renewal.
            co_return HandleResponse(url, call, co_await send());
        }
    }
    // With 401 as its status, a change that ends here counts as refused and not as one that the
    // server may have made.
    co_return HttpResponse{.StatusCode = Unauthorized, .ErrorMessage = u"unauthorized"_s};
}

HttpRequest HttpManager::CreateRequest(const QString& url, const ApiCall& call) const {
    HttpRequest request{.method = call.method, .url = url, .body = call.body.toUtf8(), .deadline = _timeout};
    SetHeader(request.headers, u"Content-Type"_s, u"application/json"_s);
    for (const auto& [name, value] : call.headers) {
        SetHeader(request.headers, name, value);
    }
    // Read from the store for each request. Without a token the header is left out, and the call
    // goes unauthenticated.
    if (const QString token = DataManager::Get<AccessToken>(); !token.isEmpty()) {
        SetHeader(request.headers, u"Authorization"_s, u"Bearer "_s + token);
    }
    return request;
}
