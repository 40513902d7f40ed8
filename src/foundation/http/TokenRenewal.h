#pragma once

#include "foundation/http/ApiCall.h"
#include "platform/async/AsyncLock.h"

/// Replaces the stored tokens: by the refresh token or, once the server rejects that, by signing in again.
class TokenRenewal {
public:
    TokenRenewal(QString baseUrl, TimeSpan timeout);

    /// True when new tokens were stored. Throws JsonError for a successful answer that can't be read.
    Task<bool> TryRefreshTokenAsync(SessionGuard isSessionCurrent);

private:
    Task<bool> TryLoginAsGuestAsync(SessionGuard isSessionCurrent);
    Task<bool> TryLoginAsync(SessionGuard isSessionCurrent);

    QString _baseUrl;
    TimeSpan _timeout;
    /// Always taken before the login lock.
    AsyncLock _refreshLock;
    AsyncLock _loginLock;
};
