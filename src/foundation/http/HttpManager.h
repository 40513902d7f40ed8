#pragma once

#include "foundation/http/HttpResponse.h"
#include "foundation/http/TokenRenewal.h"
#include "foundation/services/ServiceLocator.h"

/// The one client of the game server's REST interface. It adds the bearer token, and renews it when it is refused.
class HttpManager final : public IService {
public:
    HttpManager(QString baseUrl, int timeoutSeconds);

    /// The call's path is appended as it is to its base address. Its fallback is not the manager's business.
    /// Throws JsonError when a renewal's answer can't be read.
    Task<HttpResponse> SendRequestAsync(ApiCall call);

    /// Those sent and not yet ended, renewals and pauses included.
    int RequestsUnderWay() const { return _underWay; }

private:
    HttpRequest CreateRequest(const QString& url, const ApiCall& call) const;

    QString _baseUrl;
    TimeSpan _timeout;
    TokenRenewal _renewal;
    int _underWay = 0;
};
