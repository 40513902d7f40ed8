/*
 * Sends requests over real loopback sockets, so that Qt's own handling of connections, redirects
 * and certificates is tested too. Most tests start a request, take it at the server, answer or
 * drop it there, and then read the Outcome. A request that goes wrong comes back as a reply
 * without success, while quitting throws OperationCanceled. Deadlines run on the clock that the
 * test advances, but the sockets need real time, which WaitUntil gives them.
 */
#include "platform/net/NetworkHttpClient.h"

#include "support/LoopbackServer.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace {

/// Calls back while the next reply tells of its failure. Qt tells of it an event before the reply finishes.
class FailureWatch final : public QObject {
public:
    explicit FailureWatch(std::function<void()> onFailure) : _onFailure(std::move(onFailure)) {
        // The client keeps its QNetworkReply to itself, so the watch finds it by filtering the
        // events of the whole application.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool hasSeenFailure = false;

private:
    bool eventFilter(QObject* watched, QEvent*) override {
        if (auto* reply = qobject_cast<QNetworkReply*>(watched)) {
            // The first reply seen is the one to watch. Without this, each further event would
            // connect the callback once more.
            QCoreApplication::instance()->removeEventFilter(this);
            connect(reply, &QNetworkReply::errorOccurred, this, [this, reply] {
                // Records that the failure was told before the reply finished. The test checks
                // this, since otherwise the callback would have come too late to prove anything.
                hasSeenFailure = !reply->isFinished();
                _onFailure();
            });
        }
        // The event still has to reach the reply, or the request would not go on.
        return false;
    }

    std::function<void()> _onFailure;
};

class NetworkHttpClientTest : public PlatformTest {
protected:
    Outcome<HttpReply> Send(const QString& method, const QByteArray& body = {}, const HttpHeaders& headers = {}) {
        return client.Send({.method = method, .url = server.Url(u"/a"_s), .headers = headers, .body = body});
    }

    Outcome<HttpReply> Get(const QString& url) { return client.Send({.method = u"GET"_s, .url = url}); }

    static QByteArray Location(const QString& url) { return "Location: " + url.toUtf8() + "\r\n"; }

    LoopbackServer server;
    NetworkHttpClient client;
};

TEST_F(NetworkHttpClientTest, CarriesTheRequestAndTheAnswerUnchanged) {
    // Three letters of two bytes each, 20,000 times, make 120,000 bytes.
    const QByteArray body = QByteArray("تیم").repeated(20'000);
    const Outcome reply = client.Send({.method = u"PATCH"_s,
                                       .url = server.Url(u"/x y?q=آ&r=a%2Fb%26"_s),
                                       .headers = {{u"Idempotency-Key"_s, u"k1"_s}},
                                       .body = body});

    const auto request = server.Take();
    // The space and the letter outside ASCII are encoded, and what was already encoded stays as it
    // is. Decoding %26 would turn it into a separator and change the query.
    EXPECT_EQ(request.Line(), "PATCH /x%20y?q=%D8%A2&r=a%2Fb%26");
    EXPECT_EQ(request.Header("Idempotency-Key"), "k1");
    // A plain truth check keeps a failure from printing the whole body.
    EXPECT_TRUE(request.body == body);

    request.Answer(201, "made", "Retry-After: 7\r\n");
    EXPECT_TRUE(reply.Get().IsSuccess());
    EXPECT_EQ(reply.Get().status, 201);
    EXPECT_EQ(reply.Get().body, "made");
    // The server wrote "Retry-After", so this also shows that names are found in any case.
    EXPECT_EQ(FindHeader(reply.Get().headers, u"retry-after"_s), u"7"_s);
}

TEST_F(NetworkHttpClientTest, TheBodyOfAnErrorAnswerIsReadable) {
    // The 401s come with and without a challenge because Qt deals with challenges itself, and that
    // must not cost the caller the status or the body.
    const QList<std::pair<int, QByteArray>> answers{
        {400, ""},
        {401, ""},
        {401, "WWW-Authenticate: Bearer error=\"invalid_token\"\r\n"},
        {401, "WWW-Authenticate: Basic realm=\"game\"\r\n"},
        {429, ""},
        {503, ""},
    };
    for (const auto& [status, headers] : answers) {
        for (const QString& method : {u"GET"_s, u"POST"_s}) {
            SCOPED_TRACE(testing::Message() << qPrintable(method) << ' ' << status << ' ' << headers.constData());
            const Outcome reply = Send(method);
            server.Take().Answer(status, "why", headers);
            EXPECT_FALSE(reply.Get().IsSuccess());
            EXPECT_EQ(reply.Get().status, status);
            EXPECT_EQ(reply.Get().body, "why");
        }
    }
}

TEST_F(NetworkHttpClientTest, NothingButAGetIsSentAgainWhenTheConnectionDrops) {
    // The server may have carried out such a request before the connection dropped, so sending it
    // again could do the same thing twice.
    for (const QString& method : {u"POST"_s, u"PUT"_s, u"PATCH"_s, u"DELETE"_s}) {
        for (const QByteArray body : {"", "{}"}) {
            for (const bool isReused : {false, true}) {
                SCOPED_TRACE(testing::Message() << qPrintable(method) << body.constData() << ", reused " << isReused);
                // A new client has no open connections, so each case decides for itself whether
                // one is reused.
                NetworkHttpClient fresh;
                const HttpRequest purchase{.method = method, .url = server.Url(u"/buy"_s), .body = body};
                QTcpSocket* kept = nullptr;
                if (isReused) {
                    const Outcome first = fresh.Send(purchase);
                    const auto request = server.Take();
                    request.Answer(200);
                    ASSERT_TRUE(first.Get().IsSuccess());
                    // Remembered to prove below that the second request really came over the same
                    // connection. A case that opened a new one would test nothing about reuse.
                    kept = request.socket;
                }

                const Outcome reply = fresh.Send(purchase);
                const auto request = server.Take();
                ASSERT_EQ(request.socket == kept, isReused);
                request.Drop();

                // Ends at the reply or at a second arrival, whichever comes first. The line after
                // it then allows 30ms for a repeat that comes late.
                ASSERT_TRUE(WaitUntil([&] { return reply.IsReady() || !server.waiting.isEmpty(); }));
                ASSERT_FALSE(WaitUntil([&] { return !server.waiting.isEmpty(); }, 30ms)) << "It was sent again.";
                EXPECT_FALSE(reply.Get().IsSuccess());
                // A status of 0 means that no answer came.
                EXPECT_EQ(reply.Get().status, 0);

                // The client must still work after the drop, and the next request to arrive must
                // be this one rather than a repeat of the purchase.
                const Outcome next = fresh.Send({.method = u"POST"_s, .url = server.Url(u"/next"_s)});
                const auto nextRequest = server.Take();
                EXPECT_EQ(nextRequest.Line(), "POST /next");
                nextRequest.Answer(200);
                EXPECT_TRUE(next.Get().IsSuccess());
            }
        }
    }
}

TEST_F(NetworkHttpClientTest, AConnectionClosedWhileIdleCostsNoRequest) {
    // The second round is the one that counts: it starts after the server has dropped the
    // connection which the first left idle.
    for (int round = 0; round < 2; ++round) {
        const Outcome reply = Send(u"POST"_s, "{}");
        const auto request = server.Take();
        request.Answer(200);
        EXPECT_TRUE(reply.Get().IsSuccess());
        request.Drop();
        // The condition can't come true, so this simply lets 200ms pass in which the client can
        // notice the close.
        std::ignore = WaitUntil([] { return false; }, 200ms);
    }
}

TEST_F(NetworkHttpClientTest, HalfAnAnswerIsAFailure) {
    const Outcome reply = Send(u"POST"_s);
    const auto request = server.Take();
    // Ten bytes are promised and four are sent. The part that came is not handed over as a body.
    request.Write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    request.Drop();
    EXPECT_FALSE(reply.Get().IsSuccess());
    EXPECT_EQ(reply.Get().body, "");
}

TEST_F(NetworkHttpClientTest, TheDeadlineEndsAnAnswerThatKeepsTrickling) {
    const Outcome reply = client.Send({.method = u"GET"_s, .url = server.Url(), .deadline = 3s});
    const auto request = server.Take();
    request.Write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
    // One byte comes each second, so a limit on silence alone would not end this. The reply is
    // pending at 0s, 1s and 2s, and the third advance reaches the deadline with three of ten bytes
    // in.
    for (int second = 0; second < 3; ++second) {
        request.Write("x");
        EXPECT_FALSE(WaitUntil([&] { return reply.IsReady(); }, 10ms));
        clock.Advance(1s);
    }
    EXPECT_TRUE(reply.IsReady());
    EXPECT_FALSE(reply.Get().IsSuccess());
    // The client must also close the connection, or the server could go on sending into it.
    EXPECT_TRUE(WaitUntil([&] { return request.socket->state() == QTcpSocket::UnconnectedState; }));
}

TEST_F(NetworkHttpClientTest, AReplyThatHasFailedEndsOnceWhateverComesBeforeItFinishes) {
    const HttpRequest request{.method = u"POST"_s, .url = server.Url(u"/a"_s), .deadline = 3s};
    struct Case {
        const char* name;
        bool isDropped;
        bool isQuitting;
    };
    // Quitting comes last: nothing is sent after it.
    for (const auto& [name, isDropped, isQuitting] :
         {Case{"dropped, then the deadline", true, false}, Case{"a 500, then the deadline", false, false},
          Case{"dropped, then quitting", true, true}}) {
        SCOPED_TRACE(name);
        // The callback runs inside the signal of the failure, so the deadline or the quitting
        // tries to end a request that is already failing. The reply must still end just once.
        FailureWatch watch(
            [&, isQuitting] { isQuitting ? application.CancelFlows() : clock.Advance(request.deadline); });
        const Outcome reply = client.Send(request);
        const auto arrived = server.Take();
        // Qt reports a 500 as an error as well, which brings the watch into play without a drop.
        isDropped ? arrived.Drop() : arrived.Answer(500);
        ASSERT_TRUE(WaitUntil([&] { return reply.IsReady(); }));
        EXPECT_TRUE(watch.hasSeenFailure);
        if (isQuitting) {
            EXPECT_THROW(reply.Get(), OperationCanceled);
        } else {
            EXPECT_FALSE(reply.Get().IsSuccess());
        }
        // Lets what is left of this reply run its course while the watch exists, so that a second
        // end would show in its own case.
        ProcessEvents();
    }
}

TEST_F(NetworkHttpClientTest, GivesUpOnAnEndlessAnswer) {
    const Outcome reply = Send(u"GET"_s);
    // There is no Content-Length, so the client can't refuse the answer by its header and has to
    // count what arrives. One byte over the limit is enough.
    server.Take().Write("HTTP/1.1 200 OK\r\n\r\n" + QByteArray(NetworkHttpClient::MaxAnswerSize + 1, 'x'));
    EXPECT_FALSE(reply.Get().IsSuccess());
}

TEST_F(NetworkHttpClientTest, ARequestsOwnLimitRefusesABodyOneByteLonger) {
    constexpr qsizetype Limit = 16'777'216;
    // The limit itself is still allowed: 16,777,216 bytes succeed and 16,777,217 fail.
    for (const qsizetype size : {Limit, Limit + 1}) {
        const Outcome reply = client.Send({.method = u"GET"_s, .url = server.Url(u"/a"_s), .bodyLimit = Limit});
        server.Take().Answer(200, QByteArray(size, 'x'));
        EXPECT_EQ(reply.Get().IsSuccess(), size == Limit) << size;
    }
}

TEST_F(NetworkHttpClientTest, AGetFollowsRedirectsButNeverTakesTheTokenElsewhere) {
    // A second server on another port counts as another origin.
    LoopbackServer elsewhere;
    const Outcome picture = Send(u"GET"_s);
    server.Take().Answer(302, "moved", Location(elsewhere.Url(u"/b"_s)));
    elsewhere.Take().Answer(200, "picture");
    EXPECT_TRUE(picture.Get().IsSuccess());
    EXPECT_EQ(picture.Get().body, "picture");

    const Outcome signedIn = Send(u"GET"_s, {}, {{u"Authorization"_s, u"Bearer t"_s}});
    server.Take().Answer(302, {}, Location(u"/b"_s));
    const auto followed = server.Take();
    // A redirect within the same server keeps the token.
    EXPECT_EQ(followed.Header("Authorization"), "Bearer t");
    followed.Answer(302, {}, Location(elsewhere.Url(u"/c"_s)));
    EXPECT_FALSE(signedIn.Get().IsSuccess());
    // The next redirect leaves the server, so the request fails instead of going on without the
    // token. The reply has ended by now, and nothing has arrived there.
    EXPECT_TRUE(elsewhere.waiting.isEmpty());
}

TEST_F(NetworkHttpClientTest, ARedirectedPostFails) {
    // Clients commonly turn a POST into a GET on a 302 and repeat it on a 307. Neither may happen
    // here.
    for (const int status : {302, 307}) {
        const Outcome reply = Send(u"POST"_s, "{}");
        server.Take().Answer(status, {}, Location(u"/b"_s));
        EXPECT_FALSE(reply.Get().IsSuccess());
        EXPECT_TRUE(server.waiting.isEmpty());
    }
}

TEST_F(NetworkHttpClientTest, ReadsNothingButHttp) {
    // The file really exists, so a failure to read it can't be put down to a missing file. Qt's
    // network access would open file and data addresses by itself.
    DataFolder::WriteFile(u"secret"_s, "secret");
    const QString file = u"file://"_s + DataFolder::FilePath(u"secret"_s);
    for (const QString& url : {file, u"data:,text"_s, u"/relative"_s, u"http://"_s, QString()}) {
        EXPECT_FALSE(Get(url).Get().IsSuccess()) << qPrintable(url);
    }

    // A server must not be able to lead the client to a local file either.
    const Outcome redirected = Send(u"GET"_s);
    server.Take().Answer(302, {}, Location(file));
    EXPECT_FALSE(redirected.Get().IsSuccess());
}

TEST_F(NetworkHttpClientTest, RefusesASelfSignedCertificate) {
    QProcess openssl;
    // The openssl program has to be installed. It writes the key and the certificate to one
    // output, with the key unencrypted so that it loads without a passphrase. The certificate
    // names the address that is called, which leaves the missing issuer as the thing to object to.
    openssl.startCommand(u"openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1 "
                         "-addext subjectAltName=IP:127.0.0.1"_s);
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    QSslServer impostor;
    impostor.setSslConfiguration(identity);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    const HttpReply reply = Get(u"https://127.0.0.1:%1/"_s.arg(impostor.serverPort())).Get();
    EXPECT_THAT(reply.error.toStdString(), testing::HasSubstr("self-signed"));
}

TEST_F(NetworkHttpClientTest, QuittingCancelsARequestInFlight) {
    const Outcome reply = Send(u"POST"_s);
    // Waiting for the arrival makes sure the request is under way when it is cancelled. No answer
    // is given.
    server.Take();
    application.CancelFlows();
    EXPECT_THROW(reply.Get(), OperationCanceled);
}

} // namespace
