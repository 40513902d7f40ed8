/*
 * Runs the HTTP manager over the real network client against a server in the test, and checks what
 * it sends, returns, stores and logs. A request passes through CountingClient to the server, where
 * Serve takes it, compares its first line, answers and waits until the answer has been counted.
 * Only then does a test look at the result or move the clock, on which the manager's pauses and
 * time limits run. Tokens and passwords contain the word SECRET, which no log line or stored file
 * may show after a test.
 */
#include "foundation/http/HttpManager.h"

#include "foundation/http/Api.h"
#include "foundation/http/GuestDeviceIdentity.h"
#include "foundation/http/LoginRecords.h"
#include "foundation/http/ServerClock.h"
#include "foundation/store/Keys.h"
#include "platform/net/NetworkHttpClient.h"
#include "support/LoopbackServer.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

#include <QDir>

namespace {

constexpr auto Refresh = "POST /api/v1/auth/refresh";
constexpr auto Guest = "POST /api/v1/auth/guest";
// The digit tells where a token came from: 1 was stored at the start, 2 came from a refresh and 3
// from a sign-in. A sign-in nests its tokens and adds a password, while a refresh has them at the
// top.
constexpr auto NewTokens = R"({"access_token":"SECRET-a2","refresh_token":"SECRET-r2"})";
constexpr auto SignedIn =
    R"({"tokens":{"access_token":"SECRET-a3","refresh_token":"SECRET-r3"},"app_password":"SECRET-p3"})";

/// The real transport, counted, so that a test knows when an answer has been taken in.
class CountingClient final : public HttpClient {
public:
    explicit CountingClient(HttpClient& network) : _network(network) {}

    Task<HttpReply> Send(HttpRequest request) override {
        // Counted before the wait, so sent is ahead of answered for as long as a request is open.
        ++sent;
        const HttpReply reply = co_await _network.Send(request);
        // Counted just before the reply goes back to the manager. A send that ends in an exception
        // does not get here.
        ++answered;
        co_return reply;
    }

    int sent = 0;
    int answered = 0;

private:
    HttpClient& _network;
};

class HttpManagerTest : public PlatformTest {
protected:
    HttpManagerTest() {
        DataManager::Set<AccessToken>(u"SECRET-a1"_s);
        // The quote mark checks that the token is escaped when it is put into the JSON of a
        // refresh.
        DataManager::Set<RefreshToken>(u"SECRET-\"r1"_s);
    }

    // The base is torn down first, so that what it logs or writes is searched too. A test needs
    // only to put SECRET into a value to have it covered.
    void TearDown() override {
        PlatformTest::TearDown();
        EXPECT_FALSE(log.Contains(u"SECRET"_s));
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            EXPECT_FALSE(DataFolder::ReadFile(name).contains("SECRET")) << qPrintable(name);
        }
    }

    // The session check reads the member each time it is called, so a test can end the session of
    // a request that is already under way. The header and the body are there to be compared when
    // the request is sent again.
    Outcome<HttpResponse> Buy() {
        return http.SendRequestAsync({.method = u"POST"_s,
                                      .path = u"/buy"_s,
                                      .body = u"{}"_s,
                                      .headers = {{u"Idempotency-Key"_s, u"k"_s}},
                                      .isSessionCurrent = [this] { return isSessionCurrent; }});
    }

    /// Answers the next request, which must be the expected one, and waits until the manager has seen the answer.
    LoopbackServer::Request Serve(const QByteArray& line, int status, const QByteArray& body = {},
                                  const QByteArray& headers = {}) {
        const LoopbackServer::Request request = server.Take();
        EXPECT_EQ(request.Line(), line);
        request.Answer(status, body, headers);
        // The count is copied once, when the lambda is made, so this waits for one more answer
        // than had been counted by then.
        EXPECT_TRUE(WaitUntil([this, before = client.answered] { return client.answered > before; }));
        return request;
    }

    // Leaves the purchase pending at the start of the token's renewal. The server time in the
    // refusal is there to show that it does not set the clock.
    Outcome<HttpResponse> BuyAndBeRefused() {
        const Outcome response = Buy();
        Serve("POST /buy", 401, {}, "X-Server-Time: 2030-01-01T00:00:00Z\r\n");
        return response;
    }

    // A failure carries its text in ErrorMessage and leaves Data empty.
    static void ExpectFailure(const Outcome<HttpResponse>& response, int status, const QString& message) {
        EXPECT_FALSE(response.Get().IsSuccess);
        EXPECT_EQ(response.Get().StatusCode, status);
        EXPECT_EQ(response.Get().ErrorMessage, message);
        EXPECT_EQ(response.Get().Data, QByteArray());
    }

    LoopbackServer server;
    // The client refers to this object, so it has to be declared before it in order to be built
    // first and destroyed last.
    NetworkHttpClient network;
    CountingClient client{network};
    // The 10 is the time limit in seconds.
    HttpManager http{server.Url(), 10};
    bool isSessionCurrent = true;
};

// The caller's own authorization header, in other letter case, must give way to the stored token.
// The %1 in the body has to reach both the server and the log as it is, not as a place to be
// filled in.
TEST_F(HttpManagerTest, SendsJsonWithTheTokenAndSetsTheClockFromTheAnswer) {
    const Outcome response = http.SendRequestAsync({.method = u"PUT"_s,
                                                    .path = u"/a?b=1"_s,
                                                    .body = uR"({"n":"تیم %1"})"_s,
                                                    .headers = {{u"authorization"_s, u"other"_s}}});
    EXPECT_EQ(http.RequestsUnderWay(), 1);
    const auto request = Serve("PUT /a?b=1", 200, "جواب", "X-Server-Time: 2030-01-01T00:00:00Z\r\n");
    EXPECT_EQ(http.RequestsUnderWay(), 0);

    EXPECT_EQ(request.body, R"({"n":"تیم %1"})");
    EXPECT_EQ(request.Header("Authorization"), "Bearer SECRET-a1");
    EXPECT_TRUE(response.Get().IsSuccess);
    EXPECT_EQ(response.Get().Data, "جواب");
    EXPECT_EQ(response.Get().RetryAfter, std::nullopt);
    // The clock has not moved since the answer, so the time matches to the second.
    EXPECT_EQ(ServerClock::UtcNow().ToString(), u"2030-01-01T00:00:00Z"_s);
    const QString url = server.Url(u"/a?b=1"_s);
    EXPECT_THAT(log.lines, testing::ElementsAre(u"[HTTP Manager] Sending request to : "_s + url +
                                                    uR"( , method : PUT , jsonData : {"n":"تیم %1"})"_s,
                                                u"[HTTP Manager] Response from : "_s + url +
                                                    u" with status code: 200 with data : جواب"_s));
}

// An empty body and the JSON word null are different requests: the first sends no bytes but still
// has its content type, the second sends four letters, even with GET. A base address given with
// the call replaces the usual one and keeps its own path, giving /other/a.
TEST_F(HttpManagerTest, NoBodyIsZeroBytesAndAnAbsentRecordIsNull) {
    DataManager::Set<AccessToken>({});
    http.SendRequestAsync({.method = u"POST"_s, .path = u"/a"_s});
    const auto bare = Serve("POST /a", 204);
    EXPECT_EQ(bare.body, "");
    EXPECT_EQ(bare.Header("Content-Type"), "application/json");
    EXPECT_FALSE(bare.head.contains("Authorization"));

    for (const QString& method : {u"POST"_s, u"GET"_s}) {
        http.SendRequestAsync({.method = method,
                               .path = u"/a"_s,
                               .body = Json::Serialize(std::optional<GuestLoginData>()),
                               .baseUrl = server.Url(u"/other"_s)});
        EXPECT_EQ(Serve(method.toLatin1() + " /other/a", 200).body, "null");
    }
}

TEST_F(HttpManagerTest, FailuresAreValuesAndAreNotRetried) {
    const Outcome refused = Buy();
    Serve("POST /buy", 429, R"({"code":"slow_down"})", "Retry-After: 30\r\n");
    ExpectFailure(refused, 429, uR"({"code":"slow_down"})"_s);
    EXPECT_EQ(refused.Get().RetryAfter, u"30"_s);

    // Never answered, so that the time limit alone ends it, at exactly ten seconds. Two sends for
    // two purchases then show that neither the 429 nor the timeout was tried again.
    const Outcome late = Buy();
    clock.Advance(9999ms);
    EXPECT_FALSE(late.IsReady());
    clock.Advance(1ms);
    ExpectFailure(late, 0, u"The request timed out."_s);
    EXPECT_EQ(client.sent, 2);
}

// The renewed token is stored at once, but the purchase is sent again only after a pause of two
// seconds. It keeps its key and body and takes the new token. A second 401 is final and is
// returned with its own text, without another refresh.
TEST_F(HttpManagerTest, RenewsTheTokenAndResendsOnceAfterTwoSeconds) {
    const Outcome response = BuyAndBeRefused();
    const auto refresh = Serve(Refresh, 200, NewTokens, "X-Server-Time: 2030-01-01T00:00:00Z\r\n");
    EXPECT_EQ(refresh.body, R"({"refresh_token": "SECRET-\"r1"})");
    EXPECT_FALSE(refresh.head.contains("Authorization"));
    EXPECT_EQ(DataManager::Get<RefreshToken>(), u"SECRET-r2"_s);
    // Both the refusal and the refresh carried a server time, and neither may set the clock.
    EXPECT_FALSE(ServerClock::IsSynced());

    clock.Advance(1999ms);
    // The purchase and the refresh make two; a third would mean that the pause was cut short.
    EXPECT_EQ(client.sent, 2);
    EXPECT_EQ(http.RequestsUnderWay(), 1);
    clock.Advance(1ms);
    const auto resend = Serve("POST /buy", 401, "still no");
    EXPECT_EQ(resend.Header("Authorization"), "Bearer SECRET-a2");
    EXPECT_EQ(resend.Header("Idempotency-Key"), "k");
    EXPECT_EQ(resend.body, "{}");
    ExpectFailure(response, 401, u"still no"_s);
}

TEST_F(HttpManagerTest, RequestsRefusedTogetherRefreshInTurn) {
    const Outcome first = Buy();
    const Outcome second = Buy();
    // Both are taken before either is answered, so that the two refusals meet.
    const std::array requests{server.Take(), server.Take()};
    for (const auto& request : requests) {
        request.Answer(401);
    }
    ASSERT_TRUE(WaitUntil([this] { return client.answered == 2; }));
    // Two purchases and one refresh: the second renewal is waiting for its turn.
    EXPECT_EQ(client.sent, 3);

    Serve(Refresh, 200, NewTokens);
    // The second refresh sends r2, which the first one stored; with the token read before the wait
    // it would send r1.
    EXPECT_EQ(Serve(Refresh, 200, NewTokens).body, R"({"refresh_token": "SECRET-r2"})");
    clock.Advance(2s);
    Serve("POST /buy", 200);
    Serve("POST /buy", 200);
    EXPECT_TRUE(first.Get().IsSuccess && second.Get().IsSuccess);
}

TEST_F(HttpManagerTest, GivesUpAfterFiveFailedRefreshesAndKeepsTheTokens) {
    const Outcome response = BuyAndBeRefused();
    // A status of 500 fails even with good tokens in its body, and a 200 fails without them. None
    // of these four leads to a sign-in, only to another refresh two seconds later.
    for (const auto& [status, body] : {std::pair(500, NewTokens), {200, ""}, {200, "{}"}, {403, ""}}) {
        Serve(Refresh, status, body);
        clock.Advance(2s);
    }
    // The fifth refresh is left unanswered: ten seconds until it times out and two more of pause.
    // One millisecond before that sum the purchase must still be pending.
    clock.Advance(10s + 1999ms);
    EXPECT_FALSE(response.IsReady());
    clock.Advance(1ms);
    ExpectFailure(response, 401, u"unauthorized"_s);
    EXPECT_EQ(DataManager::Get<AccessToken>(), u"SECRET-a1"_s);
}

// A refresh refused with 400 or 401 leads to a guest sign-in. Five sign-ins follow each other
// without the clock moving; then the round is over, and after two seconds the next one begins with
// a refresh.
TEST_F(HttpManagerTest, ARejectedRefreshSignsTheGuestInAgainFiveTimesARound) {
    const Outcome response = BuyAndBeRefused();
    Serve(Refresh, 400);
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Attempts 0, 2 and 4 are answered 200 but with empty tokens, which counts as a failure
        // just like the 500s between them.
        Serve(Guest, attempt % 2 ? 500 : 200, R"({"tokens":{},"app_password":"SECRET-x"})");
    }
    // The answers did carry a password, but without tokens nothing of them may be stored.
    EXPECT_EQ(DataManager::Get<AccessToken>(), u"SECRET-a1"_s);
    EXPECT_EQ(DataManager::Get<PlayerToken>(), QString());

    clock.Advance(2s);
    Serve(Refresh, 401);
    const QString id = GuestDeviceIdentity::Current();
    EXPECT_EQ(Serve(Guest, 200, SignedIn).body, R"({"device_id":")" + id.toUtf8() + R"("})");
    clock.Advance(2s);
    EXPECT_EQ(Serve("POST /buy", 200).Header("Authorization"), "Bearer SECRET-a3");
    EXPECT_TRUE(response.Get().IsSuccess);
    EXPECT_EQ(DataManager::Get<PlayerToken>(), u"SECRET-p3"_s);
    EXPECT_FALSE(log.Contains(id));
}

// With a phone number and a password stored, the login call takes the place of the guest sign-in.
// It is still open after 30 seconds, three times the usual limit.
TEST_F(HttpManagerTest, APlayerWithAPhoneNumberSignsInWithItAndIsWaitedForLonger) {
    DataManager::Set<PhoneNumber>(u"0912"_s);
    DataManager::Set<PlayerToken>(u"SECRET-p1"_s);
    BuyAndBeRefused();
    Serve(Refresh, 401);
    clock.Advance(30s);
    EXPECT_EQ(Serve("POST /api/v1/auth/login", 200, SignedIn).body,
              R"({"phone": "0912", "app_password": "SECRET-p1"})");
    EXPECT_EQ(DataManager::Get<RefreshToken>(), u"SECRET-r3"_s);
}

// Text that is not JSON, or a sign-in without its tokens member, ends the purchase with an
// exception at once instead of another attempt.
TEST_F(HttpManagerTest, AnUnreadableRenewalThrowsAndFreesTheLocks) {
    const Outcome notJson = BuyAndBeRefused();
    Serve(Refresh, 200, "<html>");
    EXPECT_THROW(notJson.Get(), JsonError);

    // The second round can reach its refresh and sign-in only if the exception in the first one
    // released the locks.
    for (int round = 0; round < 2; ++round) {
        const Outcome noTokens = BuyAndBeRefused();
        Serve(Refresh, 401);
        Serve(Guest, 200, "{}");
        EXPECT_THROW(noTokens.Get(), JsonError);
    }
    EXPECT_EQ(http.RequestsUnderWay(), 0);
}

TEST_F(HttpManagerTest, AChangedSessionEndsTheRequestAtEveryStageAndStoresNothing) {
    const QList<std::tuple<const char*, int, const char*>> stages{
        {"POST /buy", 401, ""}, {Refresh, 401, NewTokens}, {Guest, 200, SignedIn}};
    // Each pass plays the stages up to last and ends the session just before that stage is
    // answered. The closing answer has status 200, so only the session check can make the request
    // fail.
    for (qsizetype last = 0; last < stages.size(); ++last) {
        isSessionCurrent = true;
        const Outcome response = Buy();
        for (qsizetype stage = 0; stage <= last; ++stage) {
            const auto& [line, status, body] = stages[stage];
            isSessionCurrent = stage < last;
            Serve(line, stage < last ? status : 200, body);
        }
        // Gives a purchase that was wrongly continued the time to be sent again, which the count
        // of sends below would show.
        clock.Advance(2s);
        ExpectFailure(response, 0, u"session_changed"_s);
        EXPECT_EQ(DataManager::Get<AccessToken>(), u"SECRET-a1"_s);
    }

    isSessionCurrent = true;
    const Outcome paused = BuyAndBeRefused();
    Serve(Refresh, 200, NewTokens);
    // Here the session ends during the pause, after the renewal has succeeded, so the check has to
    // be made again before the resend.
    isSessionCurrent = false;
    clock.Advance(2s);
    ExpectFailure(paused, 0, u"session_changed"_s);

    // A request whose session is over before it starts must leave no line in the log and send
    // nothing.
    const qsizetype logged = log.lines.size();
    ExpectFailure(Buy(), 0, u"session_changed"_s);
    EXPECT_EQ(log.lines.size(), logged);
    EXPECT_EQ(client.sent, client.answered);
    EXPECT_EQ(http.RequestsUnderWay(), 0);
}

TEST_F(HttpManagerTest, TheBodiesOfARedactedCallStayOutOfTheLog) {
    for (const bool isRedacted : {true, false}) {
        const QString secret = isRedacted ? u"SECRET"_s : u"plain"_s;
        const Outcome response = http.SendRequestAsync(
            {.method = u"POST"_s, .path = u"/a"_s, .body = secret + u"-out"_s, .isRedacted = isRedacted});
        Serve("POST /a", 200, (secret + u"-in"_s).toUtf8());
        EXPECT_EQ(response.Get().Data, (secret + u"-in"_s).toUtf8());
    }
    // One line for the request and one for the answer, both from the redacted call. The caller
    // still gets the body in full.
    EXPECT_EQ(log.lines.filter(u"[redacted]"_s).size(), 2);
    EXPECT_TRUE(log.Contains(u"plain-out"_s) && log.Contains(u"plain-in"_s));
}

// None of these calls asks for redaction, so the path alone decides. A query does not change that,
// and the stickers are recognised beneath the player and shop paths as well, while the shop's
// items are logged.
TEST_F(HttpManagerTest, TheBodiesOfTheChatsReportsAndStickersStayOutOfTheLogByTheirPath) {
    const struct {
        const char* path;
        bool isRedacted;
    } cases[] = {
        {"/api/v1/chat/rooms/r/messages", true},
        {"/api/v1/chat/session-tickets", true},
        {"/api/v1/reports", true},
        {"/api/v1/reports/reasons?scope=message", true},
        {"/api/v1/stickers/catalog", true},
        {"/api/v1/player/stickers", true},
        {"/api/v1/player/shop/stickers/s/purchase", true},
        {"/api/v1/notification-preferences", false},
        {"/api/v1/player/profile", false},
        {"/api/v1/player/shop/items", false},
    };
    for (const auto& [path, isRedacted] : cases) {
        // Marks where this case's lines begin, so that those of earlier paths are not counted.
        const qsizetype logged = log.lines.size();
        const QString secret = isRedacted ? u"SECRET"_s : u"plain"_s;
        const Outcome response =
            http.SendRequestAsync({.method = u"PUT"_s, .path = QString::fromLatin1(path), .body = secret + u"-out"_s});
        Serve("PUT " + QByteArray(path), 200, (secret + u"-in"_s).toUtf8());
        EXPECT_TRUE(response.Get().IsSuccess);
        const QStringList lines = log.lines.mid(logged);
        EXPECT_EQ(lines.filter(u"[redacted]"_s).size(), isRedacted ? 2 : 0) << path;
        EXPECT_EQ(lines.filter(u"plain-"_s).size(), isRedacted ? 0 : 2) << path;
    }
}

TEST_F(HttpManagerTest, ALongBodyIsLoggedByItsStartAndLength) {
    // The face takes two UTF-16 units, the 2000th and the 2001st, just where the cut falls.
    const QString sent = u"ب"_s.repeated(3000);
    // A pair that the cut would split in two is left out whole.
    const QString answer = u"a"_s.repeated(1999) + u"😀"_s + u"b"_s.repeated(5'000'000);
    const Outcome response = http.SendRequestAsync({.method = u"POST"_s, .path = u"/a"_s, .body = sent});
    EXPECT_EQ(Serve("POST /a", 200, answer.toUtf8()).body, sent.toUtf8());

    EXPECT_EQ(response.Get().Data, answer.toUtf8());
    // The length of a request is given in characters, although each of these letters takes two
    // bytes, and that of an answer in bytes: 1999 + 4 + 5,000,000 = 5,002,003.
    EXPECT_TRUE(log.Contains(u"jsonData : "_s + sent.first(2000) + u"… (3000 characters)"_s));
    EXPECT_TRUE(log.Contains(u"with data : "_s + answer.first(1999) + u"… (5002003 bytes)"_s));
    for (const QString& line : log.lines) {
        // Leaves about 200 characters for the address and the words around the 2000 that are kept.
        EXPECT_LT(line.size(), 2200);
    }
}

// Without the encoding, a slash, question mark or hash in an id would end its segment and change
// which address is called. The percent sign is encoded too, so an id that reads %2F arrives as
// those three characters and not as a slash. Letters, digits and the marks in the last case stay
// as they are.
TEST_F(HttpManagerTest, AnIdFromOutsideTextIsExactlyOnePathSegment) {
    for (const auto& [id, segment] : {std::pair(u"a/b"_s, "a%2Fb"),
                                      {u"a?b=1"_s, "a%3Fb%3D1"},
                                      {u"a#b"_s, "a%23b"},
                                      {u"50%"_s, "50%25"},
                                      {u"%2F"_s, "%252F"},
                                      {u" a b "_s, "%20a%20b%20"},
                                      {u"تیم"_s, "%D8%AA%DB%8C%D9%85"},
                                      {u"Ali-1.x_~"_s, "Ali-1.x_~"}}) {
        const Outcome response = http.SendRequestAsync({.method = u"GET"_s, .path = Api::TeamPath(id, u"/hub"_s)});
        Serve("GET /api/v1/football-domain/team-instances/" + QByteArray(segment) + "/hub", 200);
        EXPECT_TRUE(response.Get().IsSuccess);
    }
}

// The number at the end of the product name becomes part of the guest's id, so copies on one
// computer do not share a guest. Numbers 0 and 5 are refused, and so is a blank device id, which
// would be the same on different computers.
TEST(GuestDeviceIdentity, EachChatTestCopyIsAGuestOfItsOwn) {
    using namespace GuestDeviceIdentity;
    EXPECT_EQ(ForWindowsChatTest(u"pc"_s, u"Kickvale Chat Test 4"_s), u"pc-windows-chat-test-4"_s);
    EXPECT_THROW(ForWindowsChatTest(u"pc"_s, u"Kickvale Chat Test 5"_s), std::invalid_argument);
    EXPECT_THROW(ForWindowsChatTest(u" "_s, u"Kickvale Chat Test 1"_s), std::invalid_argument);
    EXPECT_THROW(WindowsChatTestProductName(0), std::out_of_range);
}

} // namespace
