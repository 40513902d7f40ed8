/*
 * Replaces a refused access token. TryRefreshTokenAsync first offers the stored refresh token; if
 * the server rejects that, it signs in again, as a guest when no phone number is stored and
 * otherwise with the phone number and the stored app password. New tokens go into DataManager,
 * where HttpManager reads them for its next request. Locks keep renewals and sign-ins from
 * overlapping, and the session guard is asked before anything is stored after a sign-in.
 */
#include "foundation/http/TokenRenewal.h"

#include "foundation/http/GuestDeviceIdentity.h"
#include "foundation/http/LoginRecords.h"
#include "foundation/store/Keys.h"
#include "platform/core/Log.h"

namespace {

constexpr int MaxSignIns = 5;

HttpRequest JsonPost(const QString& url, const QString& json) {
    return {.method = u"POST"_s,
            .url = url,
            .headers = {{u"Content-Type"_s, u"application/json"_s}},
            .body = json.toUtf8()};
}

template <class Key>
QString StoredAsJson() {
    // The result brings its own quotes and escapes, which is why the templates below leave %1 and
    // %2 unquoted: a"b is inserted as "a\"b".
    return Json::Serialize(DataManager::Get<Key>());
}

bool HasContent(const HttpReply& reply) {
    return reply.IsSuccess() && !reply.body.isEmpty();
}

bool StoreTokens(const JWTtokenPair& tokens) {
    // Refuses before the first Set, so an answer without an access token leaves the stored pair
    // untouched.
    if (tokens.AccessToken.isEmpty()) {
        return false;
    }
    DataManager::Set<AccessToken>(tokens.AccessToken);
    DataManager::Set<RefreshToken>(tokens.RefreshToken);
    return true;
}

Task<bool> SignIn(HttpRequest request, SessionGuard isSessionCurrent) {
    const HttpReply reply = co_await HttpClient::Instance()->Send(request);
    if (!HasContent(reply)) {
        co_return false;
    }
    const auto result = Json::Parse<LoginResultWithToken>(QString::fromUtf8(reply.body));
    // The session may have ended during the request; storing now would overwrite the tokens of the
    // one that followed.
    if (!isSessionCurrent()) {
        co_return false;
    }
    // Unlike a plain false, this exception also ends the remaining attempts, as nothing between
    // here and HttpManager's caller catches it.
    if (!result.Tokens) {
        throw JsonError(u"The answer to the sign-in holds no tokens."_s);
    }
    if (!StoreTokens(*result.Tokens)) {
        co_return false;
    }
    // TryLoginAsync sends this value as "app_password". It is replaced only once the tokens are
    // stored, so a failed attempt keeps the old one.
    DataManager::Set<PlayerToken>(result.AppPassword);
    co_return true;
}

} // namespace

TokenRenewal::TokenRenewal(QString baseUrl, TimeSpan timeout) : _baseUrl(std::move(baseUrl)), _timeout(timeout) {}

Task<bool> TokenRenewal::TryRefreshTokenAsync(SessionGuard isSessionCurrent) {
    // Held until the coroutine ends, sign-ins included. A caller that waited here sends the
    // refresh token stored by then.
    const AsyncLock::Holder holder = co_await _refreshLock.Acquire();
    if (!isSessionCurrent()) {
        co_return false;
    }

    HttpRequest request =
        JsonPost(_baseUrl + u"/api/v1/auth/refresh"_s, uR"({"refresh_token": %1})"_s.arg(StoredAsJson<RefreshToken>()));
    request.deadline = _timeout;
    Log::Info(u"[HTTP Manager] Refreshing authentication [redacted]."_s);
    const HttpReply reply = co_await HttpClient::Instance()->Send(request);
    if (!isSessionCurrent()) {
        co_return false;
    }
    // Only 400 and 401 count as a rejected refresh token. After a timeout or a 500 the result is
    // false without a sign-in, and HttpManager's loop tries again. HasContent goes first, so an
    // empty body is never parsed.
    if (reply.status != 401 && reply.status != 400) {
        co_return HasContent(reply) && StoreTokens(Json::Parse<JWTtokenPair>(QString::fromUtf8(reply.body)));
    }

    // These attempts follow one another without a pause. With the five renewals of HttpManager,
    // one call can lead to 5 * 5 = 25 sign-ins.
    for (int attempt = 0; attempt < MaxSignIns; ++attempt) {
        const bool isGuest = DataManager::Get<PhoneNumber>().isEmpty();
        if (co_await (isGuest ? TryLoginAsGuestAsync(isSessionCurrent) : TryLoginAsync(isSessionCurrent))) {
            co_return true;
        }
    }
    co_return false;
}

Task<bool> TokenRenewal::TryLoginAsGuestAsync(SessionGuard isSessionCurrent) {
    // Taken while TryRefreshTokenAsync holds `_refreshLock`; taking the two in the opposite order
    // elsewhere could deadlock.
    const AsyncLock::Holder holder = co_await _loginLock.Acquire();
    if (!isSessionCurrent()) {
        co_return false;
    }
    const QString deviceId = GuestDeviceIdentity::Current();
    // Without an identity nothing is sent, and the attempt counts as failed.
    if (deviceId.isEmpty()) {
        co_return false;
    }
    HttpRequest request = JsonPost(_baseUrl + u"/api/v1/auth/guest"_s, Json::Serialize(GuestLoginData{deviceId}));
    request.deadline = _timeout;
    Log::Info(
        u"[HTTP Manager] Sending request to : %1 , method : %2, body : [redacted]"_s.arg(request.url, request.method));
    co_return co_await SignIn(request, isSessionCurrent);
}

Task<bool> TokenRenewal::TryLoginAsync(SessionGuard isSessionCurrent) {
    const AsyncLock::Holder holder = co_await _loginLock.Acquire();
    if (!isSessionCurrent()) {
        co_return false;
    }
    // Both values go in through one `arg` call, so a "%2" inside the first isn't taken for a
    // placeholder.
    const QString body =
        uR"({"phone": %1, "app_password": %2})"_s.arg(StoredAsJson<PhoneNumber>(), StoredAsJson<PlayerToken>());
    Log::Info(u"[HTTP Manager] Signing in [redacted]."_s);
    co_return co_await SignIn(JsonPost(_baseUrl + u"/api/v1/auth/login"_s, body), isSessionCurrent);
}
