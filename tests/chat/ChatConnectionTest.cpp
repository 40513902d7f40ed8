/*
 * Drives a ChatConnection through tickets, sockets and time without a network, and checks what it
 * sends and signals. TicketDesk answers the ticket requests, ScriptedWebSocketClient plays the
 * server's side and logs each socket's actions, and the fixture's clock moves only when told.
 * Signals become lines in one list, so tests compare order as well as content. Incoming frames are
 * queued until DispatchMessageQueue runs, so a test must drain, as Push does, before it expects a
 * frame's signal.
 */
#include "chat/connection/ChatConnection.h"

#include "chat/api/SocialApiClient.h"
#include "platform/net/NetworkWebSocketClient.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"
#include "support/ScriptedWebSocketClient.h"

namespace {

// The action as Did returns it, with the socket number cut off. The JSON is compared as text, so
// member order and spacing count.
const QString Auth = uR"(send {"type":"auth","ticket":"ticket-%1"})"_s;

QString Subscribe(const QString& room, qint64 cursor) {
    return uR"(send {"type":"subscribe","room_id":"%1","after_seq":%2})"_s.arg(room).arg(cursor);
}

QString Unsubscribe(const QString& room) {
    return uR"(send {"type":"unsubscribe","room_id":"%1"})"_s.arg(room);
}

Task<HttpResponse> Answer(HttpResponse response) {
    co_return response;
}

/// The server's ticket desk: a fresh ticket for each request, on the path that the test names.
struct TicketDesk {
    HttpResponse Next() {
        // Refused requests count too, so a ticket's number is that of its request: after one
        // refusal the first ticket given is ticket-2.
        ++requests;
        if (refusals > 0) {
            --refusals;
            return {.StatusCode = 500, .ErrorMessage = u"down"_s};
        }
        const QString body = uR"({"ticket":"ticket-%1","expires_at":"2030-01-01T00:00:00Z","websocket_path":"%2"})"_s;
        return {.IsSuccess = true, .StatusCode = 200, .Data = body.arg(requests).arg(path).toUtf8()};
    }

    QString path = u"/ws"_s;
    // How many of the coming requests fail. Each failure uses one up, and then tickets are given
    // again.
    int refusals = 0;
    int requests = 0;
};

class ChatConnectionTest : public PlatformTest {
protected:
    ChatConnectionTest() { Watch(); }

    // Signals belong to one connection object, so a test that emplaces a new connection must call
    // this again to record them.
    void Watch() {
        QObject::connect(&*connection, &ChatConnection::AuthenticationChanged,
                         [this](bool isAuthenticated) { happened.append(u"authenticated %1"_s.arg(isAuthenticated)); });
        QObject::connect(&*connection, &ChatConnection::ServerError, [this](const QString& code, const QString& text) {
            // Both values go into one arg call, so a percent sign in the code or text isn't taken
            // for a placeholder.
            happened.append(u"error %1 %2"_s.arg(code, text));
        });
        QObject::connect(&*connection, &ChatConnection::WatermarkReceived, [this](const QString& room, qint64 seq) {
            happened.append(u"watermark %1 %2"_s.arg(room).arg(seq));
        });
        QObject::connect(&*connection, &ChatConnection::EventReceived, [this](const ChatEventDto& event) {
            // Tells an event without a message ("-") from a message without a body ("none").
            const QString body = event.message ? event.message->body.value_or(u"none"_s) : u"-"_s;
            happened.append(
                u"event %1 %2 %3 %4"_s.arg(event.type, event.roomId, QString::number(event.eventSeq), body));
        });
    }

    void Connect() { Outcome<Done>(Ran(connection->ConnectAsync())).Get(); }

    /// Connects, and the server opens the socket and takes the ticket.
    void Authenticate() {
        Connect();
        sockets.Last().Accept();
        Push(u"authenticated"_s);
    }

    /// A frame of that type, or the whole frame, which the window then drains.
    void Push(const QString& frame) {
        // Push(u"authenticated") sends {"type":"authenticated"}. Text that isn't JSON would be
        // wrapped as well, so tests that need a broken frame push it on the socket directly.
        sockets.Last().Push(frame.startsWith(u'{') ? frame : uR"({"type":"%1"})"_s.arg(frame));
        connection->DispatchMessageQueue();
    }

    /// What the connection did with the socket of that number, from 1.
    QStringList Did(int socket) const {
        QStringList actions;
        for (const QString& line : sockets.history) {
            if (line.section(u' ', 0, 0).toInt() == socket) {
                actions.append(line.section(u' ', 1));
            }
        }
        return actions;
    }

    /// Lets time pass until the connection asks for its next ticket, and tells how long that was.
    TimeSpan UntilNextAttempt() {
        const int before = tickets.requests;
        TimeSpan waited{};
        // Small steps find the moment of the request to within 50 ms. The limit ends the loop when
        // no request comes, and the 60 s returned then fails the caller's upper bound.
        while (tickets.requests == before && waited < 60s) {
            clock.Advance(50ms);
            waited += 50ms;
        }
        return waited;
    }

    // Accepts a wait from the given seconds up to, but not including, one second more: for 2, from
    // 2.0 to below 3.0.
    void ExpectWaitBetween(int fromSeconds) {
        const double waited = TotalSeconds(UntilNextAttempt());
        EXPECT_GE(waited, fromSeconds);
        EXPECT_LT(waited, fromSeconds + 1);
    }

    TicketDesk tickets;
    ScriptedWebSocketClient sockets;
    // Whatever the request, the answer comes from the desk. Desk and sockets are declared above
    // the connection, so they outlive it.
    SocialApiClient api{[this](QString, QString, QString, SessionGuard) { return Answer(tickets.Next()); },
                        [] { return u"p1"_s; }};
    // Optional so that tests can replace or destroy the connection midway. The base ends in a
    // slash, yet the expected address has just one before "ws".
    std::optional<ChatConnection> connection{std::in_place, api, u"ws://chat.test:8080/"_s};
    QStringList happened;
};

// The line that Watch records for a failed attempt, code and user-facing text together, so a
// change to either shows up.
const QString Failed =
    u"error connection_failed اتصال گفت‌وگو برقرار نشد؛ تلاش دوباره انجام می‌شود."_s;

TEST(ChatConnectionAddressTest, TheSocketIsOnTheApisHostAndPort) {
    // The scheme turns from https to wss or from http to ws, and an explicit port stays. Path and
    // user details are dropped, and an IPv6 host keeps its brackets.
    const std::pair<const char*, const char*> bases[] = {
        {"https://api.kickvale.test", "wss://api.kickvale.test"},
        {"http://127.0.0.1:8080", "ws://127.0.0.1:8080"},
        {"https://api.kickvale.test:8443/v1/", "wss://api.kickvale.test:8443"},
        {"http://user:secret@[::1]:9000/", "ws://[::1]:9000"},
    };
    for (const auto& [api, socket] : bases) {
        EXPECT_EQ(ChatConnection::WebSocketBase(QUrl(QString::fromUtf8(api))), QString::fromUtf8(socket)) << api;
    }
}

TEST_F(ChatConnectionTest, TheTicketNamesThePathOnTheBasesHostOrTheAttemptFails) {
    struct Case {
        const char* base;
        const char* path;
        /// Empty: no socket, and the attempt failed.
        const char* url;
    };
    const Case cases[] = {
        {"ws://chat.test:8080", "/ws", "ws://chat.test:8080/ws"},
        {"ws://chat.test:8080///", "", "ws://chat.test:8080/ws"},
        {"wss://chat.test", "/chat/live?v=2", "wss://chat.test/chat/live?v=2"},
        {"ws://chat.test", "//other.example/ws", "ws://chat.test//other.example/ws"},
        {"ws://chat.test", "@other.example/ws", ""},
        {"ws://chat.test", "ws", ""},
        {"ws://chat.test", ".other.example/ws", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        // Hides the fixture's member, so each case starts with an empty history and socket number
        // 1. It must exist before the connection of this turn is made.
        const ScriptedWebSocketClient sockets;
        happened.clear();
        tickets.path = QString::fromUtf8(each.path);
        connection.emplace(api, QString::fromUtf8(each.base));
        Watch();
        Connect();
        if (*each.url) {
            EXPECT_EQ(sockets.history, QStringList{u"1 connect "_s + QString::fromUtf8(each.url)});
        } else {
            EXPECT_THAT(sockets.history, testing::IsEmpty()) << "the ticket never leaves for another host";
            EXPECT_EQ(happened, (QStringList{u"authenticated 0"_s, Failed}));
        }
        // The connection has to go before this turn's local socket client does.
        connection.reset();
    }
}

TEST_F(ChatConnectionTest, AMissingBaseAddressIsRefused) {
    EXPECT_THROW(ChatConnection(api, QString()), std::invalid_argument);
}

TEST_F(ChatConnectionTest, TheTicketGoesFirstAndTheRoomAfterItIsAccepted) {
    // Nothing is open yet, so the call just stores the room and cursor and succeeds. They are sent
    // once the ticket is accepted.
    Outcome<Done>(Ran(connection->SubscribeAsync(u"a"_s, 5))).Get();
    Connect();
    sockets.Last().Accept();
    EXPECT_EQ(Did(1), (QStringList{u"connect ws://chat.test:8080/ws"_s, Auth.arg(1)})) << "no room before the answer";
    EXPECT_FALSE(connection->IsAuthenticated());

    Push(u"authenticated"_s);
    EXPECT_TRUE(connection->IsAuthenticated());
    EXPECT_EQ(happened, QStringList{u"authenticated 1"_s});
    // Skips the connect and auth lines checked above.
    EXPECT_EQ(Did(1).mid(2), QStringList{Subscribe(u"a"_s, 5)});

    // Clears the history first, so the result is just what this one call sent.
    const auto subscribe = [this](const QString& room, qint64 cursor) {
        sockets.history.clear();
        Outcome<Done>(Ran(connection->SubscribeAsync(room, cursor))).Get();
        return Did(1);
    };
    // Changing rooms leaves the old one first. The same room with another cursor, below, sends a
    // new subscribe with no unsubscribe before it.
    EXPECT_EQ(subscribe(u"b"_s, 2), (QStringList{Unsubscribe(u"a"_s), Subscribe(u"b"_s, 2)}));
    EXPECT_THAT(subscribe(u"b"_s, 2), testing::IsEmpty()) << "in place already";
    EXPECT_EQ(subscribe(u"b"_s, 9), QStringList{Subscribe(u"b"_s, 9)});

    sockets.history.clear();
    Outcome<Done>(Ran(connection->UnsubscribeAsync(u"b"_s))).Get();
    EXPECT_EQ(Did(1), QStringList{Unsubscribe(u"b"_s)});
    // An accepted ticket makes the connection send the wanted room if it isn't recorded as sent,
    // so a repeated answer shows what it still holds.
    Push(u"authenticated"_s);
    EXPECT_EQ(Did(1), QStringList{Unsubscribe(u"b"_s)}) << "no room is wanted any more";
    EXPECT_EQ(subscribe(u"b"_s, 9), QStringList{Subscribe(u"b"_s, 9)}) << "the old subscription is gone";
}

TEST_F(ChatConnectionTest, AFailedSendFailsTheSubscriptionThatSentIt) {
    Authenticate();
    // From here each send on this socket fails, and the error must reach the caller of the
    // subscribe or unsubscribe.
    sockets.Last().refusesFrames = true;
    EXPECT_THROW(Outcome<Done>(Ran(connection->SubscribeAsync(u"a"_s, 1))).Get(), WebSocketError);
    EXPECT_THROW(Outcome<Done>(Ran(connection->UnsubscribeAsync(u"a"_s))).Get(), WebSocketError);
    sockets.Last().refusesFrames = false;
    sockets.history.clear();
    Push(u"authenticated"_s);
    EXPECT_THAT(Did(1), testing::IsEmpty()) << "recorded as sent, and still wanted";
}

TEST_F(ChatConnectionTest, EachFrameTypeHasItsSignal) {
    // Each frame stands beside the signals it must cause; an empty list means it is ignored.
    // 9000000001 doesn't fit in 32 bits, and a missing or null number reads as 0. An error without
    // code or text still signals, which leaves the two spaces. Member names match in any case
    // ("Type") but type values don't ("Event"), and "chatter" shows that beginning with "chat" is
    // not enough.
    const std::pair<const char*, QStringList> frames[] = {
        {R"({"type":"watermark","room_id":"r","event_seq":9000000001})", {u"watermark r 9000000001"_s}},
        {R"({"type":"synced","room_id":"r"})", {u"watermark r 0"_s}},
        {R"({"type":"synced","room_id":"r","event_seq":null})", {u"watermark r 0"_s}},
        {R"({"type":"error","code":"chat_not_member","message":"نه"})", {u"error chat_not_member نه"_s}},
        {R"({"type":"error"})", {u"error  "_s}},
        {R"({"type":"event","room_id":"r","event_seq":4,"message":{"body":"2-1"}})", {u"event event r 4 2-1"_s}},
        {R"({"type":"chat.room.archived","room_id":"r","event_seq":5})", {u"event chat.room.archived r 5 -"_s}},
        {R"({"Type":"chat.message.created","room_id":"r","event_seq":6})", {u"event chat.message.created r 6 -"_s}},
        {R"({"type":"chatter","room_id":"r"})", {}},
        {R"({"type":"Event"})", {}},
        {R"({"room_id":"r","event_seq":4})", {}},
    };
    Authenticate();
    for (const auto& [frame, heard] : frames) {
        happened.clear();
        Push(QString::fromUtf8(frame));
        EXPECT_EQ(happened, heard) << frame;
    }
}

TEST_F(ChatConnectionTest, FramesWaitForTheDrainAndTheFirstOfEachBatchSaysSo) {
    Authenticate();
    // Connected after Authenticate and not in Watch, so the handshake's own frame and the other
    // tests don't record it.
    QObject::connect(&*connection, &ChatConnection::FramesWaiting, [this] { happened.append(u"waiting"_s); });
    happened.clear();
    sockets.Last().Push(uR"({"type":"synced","room_id":"r","event_seq":3})"_s);
    sockets.Last().Push(uR"({"type":"synced","room_id":"r","event_seq":4})"_s);
    EXPECT_EQ(happened, QStringList{u"waiting"_s});
    connection->DispatchMessageQueue();
    sockets.Last().Push(uR"({"type":"synced","room_id":"r","event_seq":5})"_s);
    // The third frame announces a new batch but isn't drained, so there is no watermark for 5.
    EXPECT_EQ(happened, (QStringList{u"waiting"_s, u"watermark r 3"_s, u"watermark r 4"_s, u"waiting"_s}));
}

TEST_F(ChatConnectionTest, ABurstIsReadOnAWorkerAndWhatComesMeanwhileWaitsBehindIt) {
    Authenticate();
    QObject::connect(&*connection, &ChatConnection::FramesWaiting, [this] { happened.append(u"waiting"_s); });
    const QString event = uR"({"type":"chat.message.created","room_id":"r","event_seq":%1,"message":{"body":"%1"}})"_s;
    const auto burst = [&] {
        QStringList heard;
        // Reaches the size at which draining moves to a worker. The number fills both places in
        // the template, so frame 3 has sequence 3 and body "3".
        for (int seq = 1; seq <= ChatConnection::LargeBurst; ++seq) {
            sockets.Last().Push(event.arg(seq));
            heard.append(u"event chat.message.created r %1 %1"_s.arg(seq));
        }
        // Pushed directly, since Push would wrap it into valid JSON. One unreadable frame must not
        // cost the burst its other events.
        sockets.Last().Push(u"not json"_s);
        // Drops the signal of the burst's own arrival. What is recorded from here on comes after
        // the drain has begun.
        happened.clear();
        connection->DispatchMessageQueue();
        return heard;
    };
    // The connection signals FramesWaiting again when the worker has finished, so that signal at
    // the end of the list means the burst can be drained.
    const auto read = [&] { return WaitUntil([&] { return happened.endsWith(u"waiting"_s); }); };

    QStringList heard = burst();
    // Arrives while the burst is being read. The queue was emptied by the drain, so it signals at
    // once, but its watermark must wait until the burst's events are out.
    sockets.Last().Push(uR"({"type":"synced","room_id":"r","event_seq":99})"_s);
    connection->DispatchMessageQueue();
    EXPECT_EQ(happened, QStringList{u"waiting"_s}) << "Nothing is handed over while the burst is read";
    happened.clear();
    ASSERT_TRUE(read());
    // Hands over the burst in its order, then the frame that came meanwhile.
    connection->DispatchMessageQueue();
    heard.prepend(u"waiting"_s);
    heard.append(u"watermark r 99"_s);
    EXPECT_EQ(happened, heard);

    // A burst of a socket that has gone is dropped.
    burst();
    // The socket closes while its burst is still to be handed over, and the next Connect starts a
    // new session that must not deliver it.
    sockets.Last().CloseFromServer(1006);
    Connect();
    sockets.Last().Accept();
    sockets.Last().Push(uR"({"type":"authenticated"})"_s);
    // The new socket's frame, then the burst read.
    ASSERT_TRUE(WaitUntil([&] { return happened.count(u"waiting"_s) == 2; }));
    connection->DispatchMessageQueue();
    EXPECT_EQ(happened.filter(u"event"_s), QStringList());
    EXPECT_TRUE(connection->IsAuthenticated()) << "The new socket's frames come after it";
}

TEST_F(ChatConnectionTest, TheConnectionSurvivesHostileFrames) {
    const QString event = uR"({"type":"chat.message.created","room_id":"r","event_seq":%1,"message":{"body":"%2"}})"_s;
    // As large as a real socket lets through.
    constexpr qsizetype MaxFrame = NetworkWebSocketClient::MaxFrameSize;
    // The letter takes two bytes in UTF-8, so the body comes to MaxFrame - 200 bytes and leaves
    // 200 for the JSON around it. The padded frame further down has 25 bytes besides its padding,
    // MaxFrame - 5 in all.
    const QString longBody(MaxFrame / 2 - 100, u'ب');
    struct Attack {
        const char* name;
        QList<QByteArray> frames;
        QStringList heard;
    };
    // Frames that can't be read, or that hold a member of the wrong kind, are dropped whole
    // without a signal. Readable ones are passed on as they came: the connection neither sorts nor
    // removes duplicates, so 7, 5, 6 stays 7, 5, 6 and a repeated 5 is heard twice. Ordering and
    // deduplication are left to the receiver.
    const Attack attacks[] = {
        {"garbage",
         {"not json", "", "null", "42", "[1,2]", R"("type")", "{\"type\":", "{}}", "\xff\xfe\x00{",
          "{\"type\":\"ev\x80nt\"}"},
         {}},
        {"members of the wrong kind",
         {R"({"type":{"a":1}})", R"({"type":["event"]})", R"({"type":"synced","event_seq":"many"})",
          R"({"type":"synced","room_id":{}})", R"({"type":"error","code":[1]})",
          R"({"type":"event","event_seq":1.5e400})", R"({"type":"event","message":"text"})",
          R"({"type":"event","message":{"body":{"b":1}}})"},
         {}},
        {"deep", {QByteArray(100'000, '['), "{\"type\":\"event\",\"x\":" + QByteArray(100'000, '[')}, {}},
        {"huge",
         {event.arg(1).arg(longBody).toUtf8(),
          "{\"type\":\"event\",\"pad\":\"" + QByteArray(MaxFrame - 30, 'x') + "\"}"},
         {u"event chat.message.created r 1 "_s + longBody, u"event event  0 -"_s}},
        {"out of order",
         {event.arg(7).arg(u"c"_s).toUtf8(), event.arg(5).arg(u"a"_s).toUtf8(), event.arg(6).arg(u"b"_s).toUtf8()},
         {u"event chat.message.created r 7 c"_s, u"event chat.message.created r 5 a"_s,
          u"event chat.message.created r 6 b"_s}},
        {"repeated",
         {event.arg(5).arg(u"a"_s).toUtf8(), event.arg(5).arg(u"a"_s).toUtf8(), R"({"type":"authenticated"})",
          R"({"type":"authenticated"})"},
         {u"event chat.message.created r 5 a"_s, u"event chat.message.created r 5 a"_s, u"authenticated 1"_s,
          u"authenticated 1"_s}},
    };
    // Subscribed before the ticket is accepted, so the room is already sent when the history is
    // cleared. A repeated "authenticated" that sent it again would show.
    Outcome<Done>(Ran(connection->SubscribeAsync(u"r"_s, 4))).Get();
    Authenticate();
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.name);
        happened.clear();
        sockets.history.clear();
        for (const QByteArray& frame : attack.frames) {
            sockets.Last().Push(QString::fromUtf8(frame));
        }
        connection->DispatchMessageQueue();
        EXPECT_EQ(happened, attack.heard);
        EXPECT_THAT(Did(1), testing::IsEmpty()) << "the room is asked for once, and nothing is answered";
        EXPECT_TRUE(connection->IsAuthenticated());
        Push(uR"({"type":"watermark","room_id":"r","event_seq":8})"_s);
        // The index just past the attack's own signals. A missing signal gives an empty string
        // there, and the comparison fails.
        EXPECT_EQ(happened.value(attack.heard.size()), u"watermark r 8"_s) << "a good frame still comes";
    }
    EXPECT_EQ(tickets.requests, 1) << "on the same socket";
}

TEST_F(ChatConnectionTest, EachFailedAttemptWaitsLongerUpToHalfAMinute) {
    // The first failure happens at the ticket desk, before there is a socket; the later ones are
    // refused sockets. Both kinds lengthen the same wait.
    tickets.refusals = 1;
    Connect();
    EXPECT_EQ(happened, (QStringList{u"authenticated 0"_s, Failed})) << "a refused ticket";
    // The wait doubles from 2 to 16, and the next would be 32 but is held at 30.
    for (const int seconds : {2, 4, 8, 16, 30}) {
        ExpectWaitBetween(seconds);
        sockets.Last().Refuse();
    }
    ExpectWaitBetween(30);
    // Five refused sockets and the one opened after the last wait make six. The failures are also
    // six: the refused ticket and the five sockets.
    EXPECT_EQ(sockets.Count(u"connect"), 6);
    EXPECT_EQ(happened.count(Failed), 6);
}

TEST_F(ChatConnectionTest, AnAcceptedTicketStartsTheCountAgain) {
    // Requests 1 and 2 fail and 3 gets a ticket. After the close, request 4 comes with the wait
    // back at 2 seconds, and request 5 after its socket is refused, at 4.
    tickets.refusals = 2;
    Connect();
    ExpectWaitBetween(2);
    ExpectWaitBetween(4);
    sockets.Last().Accept();
    Push(u"authenticated"_s);
    happened.clear();

    sockets.Last().CloseFromServer(1001);
    EXPECT_EQ(happened, QStringList{u"authenticated 0"_s}) << "a lost socket is no failed attempt";
    ExpectWaitBetween(2);
    sockets.Last().Refuse();
    ExpectWaitBetween(4);
    EXPECT_EQ(tickets.requests, 5);
}

TEST_F(ChatConnectionTest, ASocketRefusedWithACloseBeforeItsErrorIsOneFailedAttempt) {
    Connect();
    // A close and then an error for the same socket must count once. Two failures would signal
    // twice and make the first wait 4 seconds.
    sockets.Last().CloseFromServer(1000);
    sockets.Last().Refuse();
    EXPECT_EQ(happened, (QStringList{u"authenticated 0"_s, Failed}));
    ExpectWaitBetween(2);
    clock.Advance(10s);
    EXPECT_EQ(tickets.requests, 2) << "one loop asks again, once";
}

TEST_F(ChatConnectionTest, ASocketReplacedBeforeItsCloseWasHeardLeavesNoSessionBehind) {
    Outcome<Done>(Ran(connection->SubscribeAsync(u"a"_s, 5))).Get();
    Connect();
    sockets.Last().Accept();
    // The server accepts the ticket and drops the socket within one frame: the answer is drained after the close.
    sockets.Last().Push(uR"({"type":"authenticated"})"_s);
    sockets.Last().CloseFromServer(1006);
    // The late answer belongs to a socket already closed. Draining it must not make the next
    // socket count as authenticated.
    connection->DispatchMessageQueue();

    Connect();
    sockets.Last().Accept();
    EXPECT_FALSE(connection->IsAuthenticated()) << "the new socket hasn't presented its ticket yet";
    Outcome<Done>(Ran(connection->SubscribeAsync(u"b"_s, 7))).Get();
    Push(u"authenticated"_s);
    // Only room b goes out. It replaced a before this socket was authenticated, so there is
    // nothing to unsubscribe here.
    EXPECT_EQ(Did(2).mid(1), (QStringList{Auth.arg(2), Subscribe(u"b"_s, 7)}));
    clock.Advance(10s);
    EXPECT_EQ(sockets.Count(u"connect"), 2) << "the old socket's reconnect ended with its lifetime";
}

TEST_F(ChatConnectionTest, NoFrameReachesTheLog) {
    Outcome<Done>(Ran(connection->SubscribeAsync(u"room-secret"_s, 5))).Get();
    Authenticate();
    sockets.Last().refusesFrames = true;
    Push(u"authenticated"_s);
    Push(uR"({"type":"event","message":"frame-secret"})"_s);
    // Push wraps this as a frame whose type is the secret, so an unknown type must stay out of the
    // log too.
    Push(uR"(frame-secret)"_s);
    sockets.Last().CloseFromServer(1011);
    // Without a leading slash the path is refused, so the reconnect fails with the path in hand.
    // Five seconds cover the first wait, under 3, but not the next, which ends after 6 at the
    // earliest: hence one failure.
    tickets.path = u"ws-secret"_s;
    clock.Advance(5s);
    EXPECT_EQ(happened.count(Failed), 1);
    for (const QString& secret : {u"ticket-"_s, u"room-secret"_s, u"frame-secret"_s, u"ws-secret"_s}) {
        EXPECT_FALSE(log.Contains(secret)) << secret.toStdString();
    }
}

TEST_F(ChatConnectionTest, ConnectingAgainWhileOpenDoesNothingAndWhileTryingStartsAfresh) {
    Authenticate();
    Connect();
    EXPECT_EQ(sockets.Count(u"connect"), 1);
    EXPECT_EQ(tickets.requests, 1);

    sockets.Last().CloseFromServer(1001);
    ExpectWaitBetween(2);
    // The second socket is still opening, so this call aborts it and asks for ticket 3 at once
    // instead of waiting.
    Connect();
    EXPECT_EQ(Did(2), (QStringList{u"connect ws://chat.test:8080/ws"_s, u"abort"_s}));
    EXPECT_EQ(Did(3), QStringList{u"connect ws://chat.test:8080/ws"_s}) << "a new loop";
    sockets.Last().Accept();
    EXPECT_EQ(Did(3).last(), Auth.arg(3));
    // Twice the longest wait, so a loop left over from before would have asked for a ticket by
    // now.
    clock.Advance(60s);
    EXPECT_EQ(tickets.requests, 3) << "the old loop has ended";
}

TEST_F(ChatConnectionTest, ADisconnectEndsTheSessionAndTheNextConnectFollowsTheSameRoom) {
    Outcome<Done>(Ran(connection->SubscribeAsync(u"a"_s, 5))).Get();
    Authenticate();
    happened.clear();
    Outcome<Done>(Ran(connection->DisconnectAsync())).Get();
    EXPECT_EQ(Did(1).last(), u"close"_s);
    EXPECT_EQ(happened, QStringList{u"authenticated 0"_s}) << "once, and no reconnect";
    EXPECT_FALSE(connection->IsAuthenticated());
    clock.Advance(60s);
    EXPECT_EQ(tickets.requests, 1);

    // The same room and cursor are sent without a new SubscribeAsync: disconnecting ends the
    // session but keeps what is wanted.
    Authenticate();
    EXPECT_EQ(Did(2).last(), Subscribe(u"a"_s, 5));
}

TEST_F(ChatConnectionTest, ADisconnectOrDisposeEndsTheLoopWhereverItIs) {
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"disconnect", [this] { Outcome<Done>(Ran(connection->DisconnectAsync())).Get(); }},
        {"dispose", [this] { connection->Dispose(); }},
        {"destroy", [this] { connection.reset(); }},
    };
    for (const auto& [name, end] : ends) {
        for (const bool isBackingOff : {false, true}) {
            SCOPED_TRACE(std::string(name) + (isBackingOff ? " while backing off" : " while opening"));
            connection.emplace(api, u"ws://chat.test"_s);
            // Cleared after the emplace, which destroys the previous turn's connection, so nothing
            // that does to its socket is counted here.
            sockets.history.clear();
            Connect();
            if (isBackingOff) {
                sockets.Last().Refuse();
            }
            // The desk is shared by all the turns, so the count is compared with its value just
            // before the end.
            const int asked = tickets.requests;
            end();
            clock.Advance(120s);
            EXPECT_EQ(tickets.requests, asked);
            QStringList actions;
            for (const QString& line : sockets.history) {
                // Cuts off the socket number, so the comparison doesn't depend on how many sockets
                // earlier turns opened.
                actions.append(line.section(u' ', 1));
            }
            QStringList expected{u"connect ws://chat.test/ws"_s};
            // A socket still opening has to be aborted. While backing off the refused socket is
            // already finished, and there is just the wait to end.
            if (!isBackingOff) {
                expected.append(u"abort"_s);
            }
            EXPECT_EQ(actions, expected);
        }
    }
}

TEST_F(ChatConnectionTest, ADisposedConnectionStaysSilent) {
    Authenticate();
    happened.clear();
    connection->Dispose();
    // Disposing twice is allowed. Unlike DisconnectAsync, it signals no change of authentication
    // and aborts the socket instead of closing it.
    connection->Dispose();
    EXPECT_THAT(happened, testing::IsEmpty());
    EXPECT_THROW(Outcome<Done>(Ran(connection->ConnectAsync())).Get(), std::logic_error);
    EXPECT_EQ(Did(1).last(), u"abort"_s);
}

} // namespace
