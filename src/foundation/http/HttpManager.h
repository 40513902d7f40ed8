#pragma once

#include "foundation/http/HttpResponse.h"
#include "foundation/http/TokenRenewal.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/async/WorkerPool.h"

/// The one client of the game server's REST interface. It adds the bearer token, and renews it when it is refused.
class HttpManager final : public IService {
public:
    HttpManager(QString baseUrl, int timeoutSeconds);

    /// The call's path is appended as it is to its base address. Its fallback is not the manager's business.
    /// Throws JsonError when a renewal's answer can't be read.
    Task<HttpResponse> SendRequestAsync(ApiCall call);

    /// Those sent and not yet ended, renewals, pauses and the reading of large bodies included.
    int RequestsUnderWay() const { return _underWay; }

    /// From this many bytes on, a body is read on a worker, so that the main thread goes on drawing. A shorter one, as
    /// the game's usual answers of a few kilobytes are, costs the main thread a millisecond at most, and is read at
    /// once, in the turn in which it came.
    static constexpr qsizetype LargeBody = 64 * 1024;

    /// Decodes the body of an answer and reads it with `read`, on a worker when it is large: `read` touches nothing
    /// but the text.
    template <class T>
    Task<T> ReadAsync(QByteArray body, T (*read)(const QString&)) {
        if (body.size() < LargeBody) {
            co_return read(QString::fromUtf8(body));
        }
        const UnderWay underWay(_underWay);
        co_return co_await _readers.Run([body = std::move(body), read] { return read(QString::fromUtf8(body)); });
    }

private:
    /// Counts a request for as long as its coroutine runs, however it ends.
    class UnderWay {
    public:
        explicit UnderWay(int& count) : _count(++count) {}
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;
        ~UnderWay() { --_count; }

    private:
        int& _count;
    };

    HttpRequest CreateRequest(const QString& url, const ApiCall& call) const;

    QString _baseUrl;
    TimeSpan _timeout;
    TokenRenewal _renewal;
    int _underWay = 0;
    WorkerPool _readers{1};
};
