/*
 * Tests the development server itself: tokens, error bodies, injected failures, stopping and
 * resuming, generated pictures and the state file. The first group shares a fixture with a frozen
 * clock and talks to the server through the client, while tests of the state file build their own
 * servers on a temporary folder. Where a reply is held back or lost, a test starts the request
 * without waiting and uses the server's counters to learn that it has arrived.
 */
#include "ApiClient.h"

#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace devserver;

namespace {

const QString Profile = u"/api/v1/player/profile"_s;
const QString Refresh = u"/api/v1/auth/refresh"_s;

// Starts with nobody signed in, so a test that needs a token has to call SignIn first.
class DevServerTest : public testing::Test {
protected:
    DevServer server{{.startTime = QDateTime({2030, 3, 21}, {10, 0}, Qt::UTC), .freezeClock = true}};
    ApiClient client{server.Url()};
};

TEST_F(DevServerTest, TokensAreCheckedExpireAndRefreshOnce) {
    EXPECT_EQ(client.Get(Profile).Code(), u"unauthorized"_s);

    const Answer first = client.SignIn();
    EXPECT_EQ(first["is_new"], true);
    EXPECT_EQ(first.serverTime, "2030-03-21T10:00:00.000Z");
    const QJsonValue id = client.Get(Profile)["player"]["id"];

    // Three hours outlast the access token but not the refresh token. The refresh token works
    // once: its second use gets 401.
    server.AdvanceClock(3h);
    EXPECT_EQ(client.Get(Profile).status, 401);
    const QJsonObject refresh{{"refresh_token", first["tokens"]["refresh_token"]}};
    client.accessToken = client.Post(Refresh, refresh)["access_token"].toString();
    EXPECT_EQ(client.Get(Profile)["player"]["id"], id);
    EXPECT_EQ(client.Post(Refresh, refresh).status, 401);

    // The coach follows the device: the same device comes back as known, and the tablet gets a
    // different player id.
    EXPECT_EQ(client.SignIn()["is_new"], false);
    client.SignIn(u"tablet"_s);
    EXPECT_NE(client.Get(Profile)["player"]["id"], id);
    server.ExpireAccessTokens();
    EXPECT_EQ(client.Get(Profile).status, 401);
}

TEST_F(DevServerTest, MalformedRequestsGetAnErrorBody) {
    client.SignIn();
    const QString guest = u"/api/v1/auth/guest"_s;
    EXPECT_EQ(client.Post(guest).Code(), u"invalid_request"_s) << "the body before it must not linger";
    EXPECT_EQ(client.Post(guest, {{"device_id", 7}}).status, 400);
    EXPECT_EQ(client.Get(guest).status, 405);
    EXPECT_EQ(client.Get(u"/api/v1/nothing"_s).Code(), u"not_found"_s);
}

TEST_F(DevServerTest, OverridesStandInForARoute) {
    client.SignIn();
    // An override without a repeat argument serves one request, so the second GET reaches the real
    // route. Both are counted, and the tail of the path is enough to match.
    server.Override(u"GET"_s, u"/profile"_s, Response{200, "<html>"});
    EXPECT_EQ(client.Get(Profile).body, "<html>");
    EXPECT_TRUE(client.Get(Profile)["player"].isObject());
    EXPECT_EQ(server.Count(u"GET"_s, u"/profile"_s), 2);
    client.Get(Profile + u"?fresh=1"_s);
    EXPECT_EQ(server.Count(u"GET"_s, u"/profile?fresh=1"_s), 1) << "the query follows the path";

    // The empty method matches the GET below, and this override stays until it is cleared. Status
    // 0 stands for a connection that gave no answer.
    server.Override({}, u"/profile"_s, Drop{}, Repeat::UntilCleared);
    EXPECT_EQ(client.Get(Profile).status, 0);
    server.ClearOverrides();

    const QString progress = u"/api/v1/player/tutorial-progress"_s;
    // Arms one mishap for the next save and starts the request without waiting for its end.
    const auto save = [&](const char* sequence, const Mishap& mishap) {
        server.Override({}, progress, mishap);
        return client.Start("POST", progress, {{"sequence_id", sequence}, {"step_index", 1}});
    };
    EXPECT_EQ(ApiClient::Finish(save("unsaved", Drop{})).status, 0);
    EXPECT_EQ(ApiClient::Finish(save("dropped", Drop{.afterActing = true})).status, 0);
    // This request gets no reply, so finishing it would not work. The test waits for the third
    // counted save instead, after "unsaved" and "dropped".
    save("silenced", Silence{.afterActing = true});
    ASSERT_TRUE(WaitUntil([&] { return server.Count({}, progress) == 3; }));
    // A plain Drop loses the request before it is saved, while afterActing saves it and loses just
    // the answer.
    const QJsonValue saved = client.Get(Profile)["player"]["tutorial_progress"];
    EXPECT_TRUE(saved["unsaved"].isUndefined());
    EXPECT_EQ(saved["dropped"], 1);
    EXPECT_EQ(saved["silenced"], 1);

    server.Override({}, {}, Hold{}, Repeat::UntilCleared);
    QNetworkReply* abandoned = client.Start("GET", Profile);
    QNetworkReply* held = client.Start("GET", Profile);
    // Both requests must be held before one is aborted, or the abort could come before the server
    // has seen it.
    ASSERT_TRUE(WaitUntil([&] { return server.HeldCount() == 2; }));
    abandoned->abort();
    EXPECT_FALSE(WaitUntil([&] { return held->isFinished(); }, 50ms));
    // The coins change while the request is held, and the answer shows 7, so a held request is
    // acted on at its release and not at its arrival.
    server.State().wallets[server.CoachOf(u"phone"_s).id].coins = 7;
    server.Release();
    EXPECT_EQ(ApiClient::Finish(held)["wallet"]["entries"][0]["balance"], 7);
}

TEST_F(DevServerTest, StoppingCutsConnectionsAndListeningResumes) {
    client.SignIn();
    server.Override({}, {}, Silence{});
    QNetworkReply* waiting = client.Start("GET", Profile);
    // Waiting for the count makes sure Stop cuts a request the server has already received.
    ASSERT_TRUE(WaitUntil([&] { return server.Count({}, Profile) == 1; }));

    server.Stop();
    EXPECT_EQ(ApiClient::Finish(waiting).status, 0);
    // The client keeps its address and token, so this passes only if the server returns on the
    // same port and still knows the session.
    server.Listen();
    EXPECT_EQ(client.Get(Profile).status, 200);
}

TEST_F(DevServerTest, PicturesFollowTheirName) {
    const QString portrait = u"/images/players/3/%1.png"_s;
    const QByteArray picture = client.Get(portrait.arg(u"سام نوری")).body;
    EXPECT_FALSE(QImage::fromData(picture, "PNG").isNull());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of whole pictures.
    EXPECT_TRUE(client.Get(portrait.arg(u"سام نوری")).body == picture);
    EXPECT_FALSE(client.Get(portrait.arg(u"کاوه فر")).body == picture);
    EXPECT_EQ(client.Get(u"/images/crests/none.png"_s).status, 404);
}

TEST(DevServerStateTest, ARestartKeepsThePortWhileItIsFree) {
    const QTemporaryDir folder;
    const Options options{.stateFile = folder.filePath(u"state.json"_s)};
    // The temporary server is gone at the end of this statement, which frees its port for the next
    // one. That next one stays alive to the end, so the third must take another port.
    const QString url = DevServer(options).Url();
    const DevServer again(options);
    EXPECT_EQ(again.Url(), url);
    EXPECT_NE(DevServer(options).Url(), url);
}

TEST(DevServerStateTest, TheFileHoldsNoToken) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(u"state.json"_s));
    DevServer server({.stateFile = file.fileName()});
    const QJsonValue tokens = ApiClient(server.Url()).SignIn()["tokens"];
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QString state = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(state.contains(tokens["access_token"].toString()));
    EXPECT_FALSE(state.contains(tokens["refresh_token"].toString()));
}

TEST(DevServerStateTest, AFileThatIsNoStateOrOfANewerServerIsLeftAlone) {
    // One text has no state in it, the other a format number above the current one. Both must make
    // the constructor throw and keep their size.
    for (const QByteArray& text : {QByteArray("{}"), QByteArray(R"({"format":99,"coaches":[]})")}) {
        SCOPED_TRACE(text.toStdString());
        const QTemporaryDir folder;
        QFile file(folder.filePath(u"notes.json"_s));
        // Unbuffered, so the text is on disk for the server although this handle stays open.
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Unbuffered));
        file.write(text);

        EXPECT_THROW(DevServer({.stateFile = file.fileName()}), std::runtime_error);
        EXPECT_EQ(QFileInfo(file.fileName()).size(), text.size());
    }
}

// The message handler must be a plain function pointer, so its lambda cannot capture a list and
// reaches this static one instead.
QStringList& Warnings() {
    static QStringList warnings;
    return warnings;
}

TEST(DevServerStateTest, AFileOfAnOlderFormatGivesAFreshWorldAndSaysSo) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(u"state.json"_s));
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Unbuffered));
    // As the first servers wrote it: the coach's wallet and season in the coach's record.
    file.write(R"({"seed":5,"port":0,"sessions":[],"coaches":[{"id":"coach-1","deviceId":"phone","name":"x",)"
               R"("wallet":{"coins":3,"cash":4},"season":{"id":"coach-1-season-1-league-1","teams":[]}}]})");
    file.close();

    // The list outlives a single test run, so it is emptied before counting.
    Warnings().clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg) {
                Warnings().append(message);
            }
        });
    DevServer server({.stateFile = file.fileName()});
    // Restored before the first assertion, because a failing ASSERT returns from the test and
    // would leave the handler installed.
    qInstallMessageHandler(previous);
    ASSERT_EQ(Warnings().size(), 1);
    EXPECT_THAT(Warnings()[0].toStdString(), testing::HasSubstr("fresh world"));
    EXPECT_TRUE(Warnings()[0].contains(file.fileName()));

    ApiClient client(server.Url());
    // The old record had 3 coins. A new coach with 500 shows that nothing of it was carried over,
    // and the file now bears the current format.
    EXPECT_EQ(client.SignIn()["is_new"], true);
    EXPECT_EQ(client.Get(Profile)["wallet"]["entries"][0]["balance"], 500);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll())["format"], World::Format);
}

} // namespace
