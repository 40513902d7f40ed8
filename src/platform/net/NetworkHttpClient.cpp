#include "platform/net/NetworkHttpClient.h"

#include "platform/async/Completion.h"
#include "platform/core/Strings.h"
#include "platform/time/Timer.h"

#include <QNetworkReply>

namespace {

/// The most of an answer that waits to be taken at once.
constexpr qint64 PieceSize = 256 * 1024;

/// Qt silently repeats a request whose connection drops, unless it can't rewind the body. A purchase would be paid
/// twice.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray content) : _unread(std::move(content)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _unread.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        if (_unread.isEmpty()) {
            return -1;
        }
        const qint64 size = std::min<qint64>(maxSize, _unread.size());
        std::copy_n(_unread.constData(), size, data);
        _unread.remove(0, size);
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray _unread;
};

struct CloseReply {
    void operator()(QNetworkReply* reply) const {
        // A reply that has told of its failure is off the wire already, though it finishes an event later. Aborting
        // it would fail it a second time.
        if (reply->error() == QNetworkReply::NoError) {
            reply->abort();
        }
        reply->deleteLater();
    }
};

QNetworkRequest::RedirectPolicy RedirectPolicyFor(const HttpRequest& request) {
    if (request.method != u"GET") {
        return QNetworkRequest::ManualRedirectPolicy;
    }
    return FindHeader(request.headers, u"Authorization"_s) ? QNetworkRequest::SameOriginRedirectPolicy
                                                           : QNetworkRequest::NoLessSafeRedirectPolicy;
}

/// `body` holds what has been taken of the answer so far.
HttpReply Collect(QNetworkReply& reply, QByteArray& body) {
    HttpReply result{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        result.headers.emplace_back(QString::fromLatin1(name), QString::fromUtf8(value));
    }
    if (reply.error() != QNetworkReply::NoError) {
        result.error = reply.errorString();
    } else if (reply.attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
        result.error = u"The request was redirected, and only a GET may follow."_s;
    }
    // Half of a good answer, or the page of a redirect, explains no failure.
    if (result.IsSuccess() || result.status >= 400) {
        body += reply.readAll();
        result.body = std::move(body);
    }
    return result;
}

} // namespace

Task<HttpReply> NetworkHttpClient::Send(HttpRequest request) {
    const QUrl url(request.url);
    if (url.scheme() != u"http" && url.scheme() != u"https") {
        co_return HttpReply{.error = u"Only http and https addresses can be requested."_s};
    }

    const std::unique_ptr<QNetworkReply, CloseReply> reply(Open(url, request));
    reply->setReadBufferSize(PieceSize);
    const Completion<HttpReply> outcome;
    QByteArray body;
    const QObject listener;
    QObject::connect(reply.get(), &QNetworkReply::finished, &listener,
                     [outcome, &reply, &body] { outcome.Complete(Collect(*reply, body)); });
    // Taken piece by piece into room for all that is announced: copied whole at its end, or each time that it grew, a
    // large answer would hold the main thread for frames.
    const qsizetype limit = std::min(request.bodyLimit.value_or(MaxAnswerSize), MaxAnswerSize);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &listener, [outcome, &reply, &body, limit] {
        if (body.isEmpty()) {
            body.reserve(std::min(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), limit + 1));
        }
        body += reply->readAll();
        if (body.size() > limit) {
            outcome.Complete({.error = u"The answer is too large."_s});
        }
    });
    Timer deadline;
    deadline.Once(request.deadline, [outcome] { outcome.Complete({.error = u"The request timed out."_s}); });
    co_return co_await outcome.Wait();
}

QNetworkReply* NetworkHttpClient::Open(const QUrl& url, const HttpRequest& request) {
    QNetworkRequest wire(url);
    for (const auto& [name, value] : request.headers) {
        wire.setRawHeader(name.toLatin1(), value.toUtf8());
    }
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, RedirectPolicyFor(request));
    if (request.method == u"GET") {
        return request.body.isEmpty() ? _network.get(wire) : _network.sendCustomRequest(wire, "GET", request.body);
    }

    // Qt's HTTP/2 has ways of its own to repeat a request.
    wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    wire.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    wire.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    auto* body = new OneShotBody(request.body);
    QNetworkReply* reply = _network.sendCustomRequest(wire, request.method.toLatin1(), body);
    body->setParent(reply);
    return reply;
}
