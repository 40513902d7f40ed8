/*
 * Runs a ChatConnection over real sockets against an in-process DevServer, from guest sign-in to
 * live messages and a reconnect. The fixture's member order drives the setup: server, network
 * clients and HTTP manager come first, then sign-in, then the API client and the connection that
 * rely on it. Signals are turned into text lines in one shared list, which Hear fills by draining
 * the connection and then empties, so each expectation sees just what came since the last one.
 */
#include "chat/api/SocialApiClient.h"
#include "chat/connection/ChatConnection.h"
#include "devserver/DevServer.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/leagues/Contracts.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "platform/json/JsonValue.h"
#include "platform/net/NetworkHttpClient.h"
#include "platform/net/NetworkWebSocketClient.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

using namespace devserver;

namespace {

/// The connection over real sockets to a development server on which the coach of "phone" plays a season.
class ChatConnectionServerTest : public PlatformTest {
protected:
    ChatConnectionServerTest() {
        // Takes the first room of the first page. An empty page would leave the id empty, since
        // value(0) then gives a default item.
        room = Outcome(api.GetRoomsAsync({}, 1)).Get().items.value(0).id;
        QObject::connect(&connection, &ChatConnection::EventReceived, [this](const ChatEventDto& event) {
            heard.append(u"%1 %2"_s.arg(event.eventSeq).arg(event.message->body.value_or(QString())));
        });
        QObject::connect(&connection, &ChatConnection::WatermarkReceived, [this](const QString& room, qint64 seq) {
            heard.append(u"synced %1 %2"_s.arg(room).arg(seq));
        });
        QObject::connect(&connection, &ChatConnection::ServerError,
                         [this](const QString& code) { heard.append(u"error "_s + code); });
    }

    /// Before the chat's client is built: it serves the player signed in by then.
    bool SignIn() {
        QuietOtherCoaches(server);
        SeedClub(server, u"phone"_s);
        const Outcome answer(http.SendRequestAsync(
            {.method = u"POST"_s, .path = u"/api/v1/auth/guest"_s, .body = uR"({"device_id":"phone"})"_s}));
        const JsonValue signedIn = JsonValue::Parse(QString::fromUtf8(answer.Get().Data));
        DataManager::Set<AccessToken>(signedIn["tokens"]["access_token"].Text());
        DataManager::Set<PlayerId>(u"phone"_s);
        return true;
    }

    /// Drains the frames as the window does, once a frame, until so many signals have come.
    QStringList Hear(qsizetype count) {
        EXPECT_TRUE(WaitUntil([&] {
            connection.DispatchMessageQueue();
            // At least the count, not exactly: a surplus signal is returned too and fails the
            // caller's comparison.
            return heard.size() >= count;
        })) << heard.join(u", "_s).toStdString();
        return std::exchange(heard, {});
    }

    DevServer server{{.startTime = QDateTime({2030, 3, 21}, {10, 0}, Qt::UTC), .freezeClock = true}};
    NetworkHttpClient network;
    NetworkWebSocketClient sockets;
    HttpManager http{server.Url(), 10};
    // Initialised by calling SignIn, so it must stay below server and http, which SignIn uses, and
    // above api and connection.
    const bool isSignedIn = SignIn();
    SocialApiClient api{http};
    ChatConnection connection{api, ChatConnection::WebSocketBase(QUrl(server.Url()))};
    QString room;
    QStringList heard;
};

TEST_F(ChatConnectionServerTest, FollowsTheRoomAndComesBackAfterTheSocketsAreDropped) {
    const Coach& coach = server.CoachOf(u"phone"_s);
    for (const QString& body : {u"a"_s, u"b"_s, u"c"_s}) {
        SayInRoom(server, coach, body);
    }
    // The three messages are numbered 1 to 3. With cursor 1 the server sends those after it, 2 and
    // 3, and then the synced mark with the last number.
    const QStringList backlog{u"2 b"_s, u"3 c"_s, u"synced %1 3"_s.arg(room)};
    Outcome<Done>(Ran(connection.SubscribeAsync(room, 1))).Get();
    Outcome<Done>(Ran(connection.ConnectAsync())).Get();
    EXPECT_EQ(Hear(3), backlog);
    EXPECT_TRUE(connection.IsAuthenticated());
    SayInRoom(server, coach, u"d"_s);
    EXPECT_EQ(Hear(1), QStringList{u"4 d"_s});

    server.Sockets().DropAll();
    // The loss must be noticed before the clock moves, because the wait for the next attempt
    // starts there. Three seconds then cover the first wait.
    ASSERT_TRUE(WaitUntil([&] { return !connection.IsAuthenticated(); }));
    clock.Advance(3s);
    EXPECT_EQ(Hear(4), (QStringList{u"2 b"_s, u"3 c"_s, u"4 d"_s, u"synced %1 4"_s.arg(room)}))
        << "again from the cursor asked for";
    EXPECT_TRUE(connection.IsAuthenticated());
    SayInRoom(server, coach, u"e"_s);
    EXPECT_EQ(Hear(1), QStringList{u"5 e"_s});
}

} // namespace
