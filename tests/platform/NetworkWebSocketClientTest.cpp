/*
 * Connects the client to a Qt WebSocket server in the same process and compares what the client's
 * owner is told with what the server did or saw. Peer records the server's end, and WebSocketWatch
 * lists the client's events as short texts, with the content of frames added at a Drain. Tests
 * usually call Open, act on one end, wait, let things settle and then compare the whole list, so
 * an event too many or in the wrong place fails as well.
 */
#include "platform/net/NetworkWebSocketClient.h"

#include "support/LoopbackServer.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"
#include "support/WebSocketWatch.h"

#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

/// The server's end of one connection.
struct Peer {
    std::unique_ptr<QWebSocket> socket;
    QStringList texts;
    bool hasReceivedCloseFrame = false;
    bool isGone = false;
};

class NetworkWebSocketClientTest : public PlatformTest {
protected:
    NetworkWebSocketClientTest() {
        EXPECT_TRUE(isListening);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            // The callbacks below keep a reference to the peer. Each one has its own allocation,
            // so it stays where it is when the vector grows.
            Peer& peer = *peers.emplace_back(
                std::make_unique<Peer>(std::unique_ptr<QWebSocket>(server.nextPendingConnection())));
            QObject::connect(peer.socket.get(), &QWebSocket::textMessageReceived,
                             [&peer](const QString& text) { peer.texts.append(text); });
            // Qt's server answers a close frame by closing too, and says so first.
            QObject::connect(peer.socket.get(), &QWebSocket::aboutToClose,
                             [&peer] { peer.hasReceivedCloseFrame = true; });
            QObject::connect(peer.socket.get(), &QWebSocket::disconnected, [&peer] { peer.isGone = true; });
        });
    }

    QString Url() const { return u"ws://127.0.0.1:%1/chat"_s.arg(server.serverPort()); }

    /// Opens the watched socket and waits until both ends have it.
    Peer& Open(WebSocketWatch& watch) {
        watch.socket->Connect();
        EXPECT_TRUE(WaitUntil([&] { return watch.Has(u"opened"_s) && !peers.empty(); }));
        // The newest connection is last, which matters in tests that open one after another.
        return *peers.back();
    }

    /// Long enough for anything still under way on the loopback to arrive.
    static void Settle() {
        // The condition can't come true, so the full 50ms pass while events are handled.
        std::ignore = WaitUntil([] { return false; }, 50ms);
    }

    QWebSocketServer server{u"test"_s, QWebSocketServer::NonSecureMode};
    // Members are built in this order, so the server is listening before watch, further down, asks
    // Url() for the port.
    const bool isListening = server.listen(QHostAddress::LocalHost);
    std::vector<std::unique_ptr<Peer>> peers;
    NetworkWebSocketClient client;
    WebSocketWatch watch{client.Create(Url())};
};

TEST_F(NetworkWebSocketClientTest, FramesWaitUntilTheOwnerDrainsThemAndComeInOrder) {
    Peer& peer = Open(watch);
    EXPECT_TRUE(watch.socket->IsOpen());
    const QString auth = u"{\"type\":\"auth\",\"ticket\":\"تیکت\"}"_s;
    Outcome(Ran(watch.socket->Send(auth))).Get();
    // The client's send can finish before the server has read the frame, so the arrival is awaited
    // separately.
    ASSERT_TRUE(WaitUntil([&] { return !peer.texts.isEmpty(); }));
    EXPECT_EQ(peer.texts, QStringList{auth});

    peer.socket->sendTextMessage(u"یک"_s);
    // A binary frame reaches the owner as text like the others.
    peer.socket->sendBinaryMessage("two");
    peer.socket->sendTextMessage(u"three"_s);
    // The close comes after the frames, and takes none of them away.
    peer.socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    ASSERT_TRUE(WaitUntil([&] { return watch.Has(u"closed 1001"_s); }));
    EXPECT_FALSE(watch.socket->IsOpen());
    watch.Drain();
    // The second drain must add nothing, as each frame is handed over once.
    watch.Drain();
    // Three frames gave one "waiting", for the notice isn't repeated until a drain. The close is
    // told before the frames are, and they can still be fetched after it.
    EXPECT_EQ(watch.events, (QStringList{u"opened"_s, u"waiting"_s, u"closed 1001"_s, u"received یک"_s,
                                         u"received two"_s, u"received three"_s}));
}

TEST_F(NetworkWebSocketClientTest, AFrameThatComesAfterADrainWaitsForTheNext) {
    Peer& peer = Open(watch);
    for (const QString& frame : {u"1"_s, u"2"_s}) {
        peer.socket->sendTextMessage(frame);
        // The frame's text is also the number of notices expected so far: one after "1" and two
        // after "2".
        ASSERT_TRUE(WaitUntil([&] { return watch.events.count(u"waiting"_s) == frame.toInt(); }));
        watch.Drain();
    }
    EXPECT_EQ(watch.events, (QStringList{u"opened"_s, u"waiting"_s, u"received 1"_s, u"waiting"_s, u"received 2"_s}));
}

TEST_F(NetworkWebSocketClientTest, TellsHowTheServerEndedTheConnection) {
    struct Case {
        const char* name;
        std::function<void(QWebSocket&)> end;
        QString closed;
    };
    // One byte more than the client accepts.
    const QByteArray huge(NetworkWebSocketClient::MaxFrameSize + 1, 'x');
    for (const auto& [name, end, closed] : {
             Case{"a normal close", [](QWebSocket& peer) { peer.close(); }, u"closed 1000"_s},
             Case{"a code of the application",
                  [](QWebSocket& peer) { peer.close(static_cast<QWebSocketProtocol::CloseCode>(4001)); },
                  u"closed 4001"_s},
             Case{"the connection dropped", [](QWebSocket& peer) { peer.abort(); }, u"closed 1006"_s},
             Case{"a message too large", [&huge](QWebSocket& peer) { peer.sendBinaryMessage(huge); }, u"closed 1009"_s},
         }) {
        SCOPED_TRACE(name);
        WebSocketWatch ended(client.Create(Url()));
        end(*Open(ended).socket);
        // The first event is "opened", so a second one means that the end has been told.
        ASSERT_TRUE(WaitUntil([&] { return ended.events.size() > 1; }));
        Settle();
        ended.Drain();
        // The drain adds no frame, so the message that was too large is not handed over, and the
        // close is told once.
        EXPECT_EQ(ended.events, (QStringList{u"opened"_s, closed}));
    }
}

TEST_F(NetworkWebSocketClientTest, ACloseSendsTheCloseFrameAndAnAbortSendsNone) {
    for (const bool isAborted : {false, true}) {
        SCOPED_TRACE(isAborted ? "aborted" : "closed");
        WebSocketWatch ending(client.Create(Url()));
        Peer& peer = Open(ending);
        peer.socket->sendTextMessage(u"late"_s);
        // The frame has to be waiting undrained before the end comes, since what becomes of it is
        // half of what is compared.
        ASSERT_TRUE(WaitUntil([&] { return ending.Has(u"waiting"_s); }));

        if (isAborted) {
            ending.socket->Abort();
        } else {
            Outcome(Ran(ending.socket->Close())).Get();
        }
        ASSERT_TRUE(WaitUntil([&] { return peer.isGone; }));
        // Both ways end the connection, and the close frame is how the server can tell them apart.
        EXPECT_EQ(peer.hasReceivedCloseFrame, !isAborted);
        Settle();
        ending.Drain();
        // An abort drops the frame that waited, and tells nothing.
        const QStringList told = isAborted
                                     ? QStringList{u"opened"_s, u"waiting"_s}
                                     : QStringList{u"opened"_s, u"waiting"_s, u"closed 1000"_s, u"received late"_s};
        EXPECT_EQ(ending.events, told);
    }
}

TEST_F(NetworkWebSocketClientTest, ASocketThatDoesNotOpenFailsOnceAndNeverCloses) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = u"ws://127.0.0.1:%1/chat"_s.arg(closed.serverPort());
    // Listening first and then closing gives a port that was free a moment ago and where nothing
    // listens now.
    closed.close();
    LoopbackServer http;
    // The plain HTTP server is addressed as if it spoke WebSocket, so the connection succeeds but
    // the handshake doesn't.
    const QString plain = http.Url(u"/chat"_s).replace(u"http:"_s, u"ws:"_s);
    struct Case {
        const char* name;
        QString url;
        std::function<void()> serve;
    };
    for (const auto& [name, url, serve] : {
             Case{"refused", refused, [] {}},
             Case{"not a websocket", plain, [&http] { http.Take().Answer(404); }},
             Case{"no answer", plain,
                  [&] {
                      // Taking the request first proves that the client had connected, so it is
                      // the missing answer that runs into the deadline.
                      http.Take();
                      clock.Advance(WebSocket::OpenDeadline);
                  }},
             Case{"not a websocket address", http.Url(u"/chat"_s), [] {}},
         }) {
        SCOPED_TRACE(name);
        WebSocketWatch failing(client.Create(url));
        failing.socket->Connect();
        serve();
        ASSERT_TRUE(WaitUntil([&] { return failing.Has(u"failed"_s); }));
        Settle();
        // A socket that didn't open has nothing to close, so "failed" stands alone even after the
        // wait.
        EXPECT_EQ(failing.events, QStringList{u"failed"_s});
        EXPECT_FALSE(failing.failure.isEmpty());
        EXPECT_FALSE(failing.socket->IsOpen());
    }
}

TEST_F(NetworkWebSocketClientTest, NothingIsSentUnlessTheSocketIsOpen) {
    // The fixture's socket exists but hasn't been told to connect yet.
    EXPECT_THROW(Outcome(Ran(watch.socket->Send(u"early"_s))).Get(), WebSocketError);
    Peer& peer = Open(watch);
    peer.socket->close();
    ASSERT_TRUE(WaitUntil([&] { return !watch.socket->IsOpen(); }));
    EXPECT_THROW(Outcome(Ran(watch.socket->Send(u"late"_s))).Get(), WebSocketError);
    Settle();
    // Neither text may turn up: the early one must not be kept for the opening, nor the late one
    // sent after the close.
    EXPECT_TRUE(peer.texts.isEmpty());
}

} // namespace
