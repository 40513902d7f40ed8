/*
 * Plays server behaviour into scripted sockets and compares what their owner is told with an
 * expected list of events. The client creates the sockets and writes a history of what the owner
 * did; a WebSocketWatch holds one socket and notes its events. Received messages wait until Drain,
 * so a test can abort or drop the socket between arrival and delivery. Accept, Refuse, Push and
 * CloseFromServer act as the far side.
 */
#include "support/Outcome.h"
#include "support/PlatformTest.h"
#include "support/ScriptedWebSocketClient.h"
#include "support/WebSocketWatch.h"

namespace {

/// What every socket keeps to, shown on the stand-in, which shares it with the real one.
class WebSocketTest : public PlatformTest {
protected:
    ScriptedWebSocketClient client;
    // Members are built in this order: the client first, then the socket made by Create, which the
    // reference below takes from Last.
    WebSocketWatch watch{client.Create(u"ws://host/ws"_s)};
    ScriptedWebSocket& socket = client.Last();
};

TEST_F(WebSocketTest, ASocketTellsItsEndOnceAndNothingAfterAnAbort) {
    // The script plays the far side, and told lists the events that the owner must have seen, in
    // order.
    struct Case {
        const char* name;
        std::function<void(ScriptedWebSocket&, ManualClock&)> script;
        QStringList told;
    };
    // After Abort, the far side tries everything it can; none of it may reach the owner.
    const auto abort = [](ScriptedWebSocket& socket) {
        socket.Abort();
        socket.Accept();
        socket.Refuse();
        socket.Push(u"late"_s);
        socket.CloseFromServer();
    };
    for (const auto& [name, script, told] : {
             Case{"refused, then closed",
                  [](ScriptedWebSocket& socket, ManualClock&) {
                      socket.Refuse();
                      socket.CloseFromServer();
                      socket.Accept();
                  },
                  {u"failed"_s}},
             Case{"not answered in time",
                  [](ScriptedWebSocket& socket, ManualClock& clock) {
                      // The whole deadline passes without an answer, so the socket fails and the
                      // later Accept is ignored.
                      clock.Advance(WebSocket::OpenDeadline);
                      socket.Accept();
                  },
                  {u"failed"_s}},
             Case{"opened, then failed and closed twice",
                  [](ScriptedWebSocket& socket, ManualClock&) {
                      // Once open, a failure is not told as "failed" but as a close with code
                      // 1001, and the second close with 1000 is dropped.
                      socket.Accept();
                      socket.Refuse();
                      socket.CloseFromServer(1001);
                      socket.CloseFromServer(1000);
                  },
                  {u"opened"_s, u"closed 1001"_s}},
             Case{"aborted while connecting", [&](ScriptedWebSocket& socket, ManualClock&) { abort(socket); }, {}},
             Case{"aborted while open",
                  [&](ScriptedWebSocket& socket, ManualClock&) {
                      socket.Accept();
                      // The arrival is told as "waiting" at once, but the abort comes before any
                      // drain, so the message itself is never delivered.
                      socket.Push(u"waiting"_s);
                      abort(socket);
                  },
                  {u"opened"_s, u"waiting"_s}},
         }) {
        SCOPED_TRACE(name);
        WebSocketWatch scripted(client.Create(u"ws://host/ws"_s));
        scripted.socket->Connect();
        script(client.Last(), clock);
        // Lets the deadline pass once more and then drains, so a timer or message left over from a
        // finished socket would show up as an extra event.
        clock.Advance(WebSocket::OpenDeadline);
        scripted.Drain();
        EXPECT_EQ(scripted.events, told);
    }
}

TEST_F(WebSocketTest, AHandlerMayAbortOrLetGoOfTheSocketInTheMiddleOfADrain) {
    for (const bool isLetGo : {false, true}) {
        SCOPED_TRACE(isLetGo ? "let go" : "aborted");
        WebSocketWatch scripted(client.Create(u"ws://host/ws"_s));
        // Runs in the middle of the drain, while the second message is still queued, and either
        // destroys the socket or aborts it.
        QObject::connect(scripted.socket.get(), &WebSocket::received,
                         [&] { isLetGo ? scripted.socket.reset() : scripted.socket->Abort(); });
        scripted.socket->Connect();
        const QPointer<ScriptedWebSocket> socket = &client.Last();
        socket->Accept();
        socket->Push(u"1"_s);
        socket->Push(u"2"_s);
        scripted.Drain();
        // Lets pending events run first, so that a destruction put off to the event loop has
        // happened before the pointer is checked.
        ProcessEvents();
        // Two messages arriving before a drain are announced by one "waiting", and the second is
        // not delivered after the handler acted.
        EXPECT_EQ(scripted.events, (QStringList{u"opened"_s, u"waiting"_s, u"received 1"_s}));
        EXPECT_EQ(socket.isNull(), isLetGo);
        EXPECT_TRUE(client.history.last().endsWith(u" abort"_s));
    }
}

TEST_F(WebSocketTest, TheHistoryShowsWhatTheOwnerDidWithEachSocket) {
    watch.socket->Connect();
    socket.Accept();
    Outcome(Ran(watch.socket->Send(u"{\"type\":\"auth\"}"_s))).Get();
    // The refused frame makes the send fail with WebSocketError, but the attempt still enters the
    // history.
    socket.refusesFrames = true;
    EXPECT_THROW(Outcome(Ran(watch.socket->Send(u"refused"_s))).Get(), WebSocketError);
    Outcome(Ran(watch.socket->Close())).Get();

    WebSocketWatch second(client.Create(u"ws://host/other"_s));
    second.socket->Connect();
    // Closing a socket that never opened is recorded as an abort and tells the owner nothing,
    // while the open one above got a close and "closed 1000".
    Outcome(Ran(second.socket->Close())).Get();
    // Never connected, so nothing to abort.
    std::ignore = client.Create(u"ws://host/third"_s);

    EXPECT_EQ(client.history,
              (QStringList{u"1 connect ws://host/ws"_s, u"1 send {\"type\":\"auth\"}"_s, u"1 send refused"_s,
                           u"1 close"_s, u"2 connect ws://host/other"_s, u"2 abort"_s}));
    EXPECT_EQ(client.Count(u"close"_s), 1);
    EXPECT_EQ(client.Count(u"abort"_s), 1);
    EXPECT_EQ(watch.events, (QStringList{u"opened"_s, u"closed 1000"_s}));
    EXPECT_EQ(second.events, QStringList());
}

} // namespace
