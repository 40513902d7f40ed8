/*
 * Checks the chat's HTTP client from both sides: the request that a call sends, and the value or
 * failure that it makes of the answer. A call runs as a task against an HTTP double that holds the
 * request until the test answers it, and Outcome keeps what the task ended with. One table of
 * operations drives the tests that hold for the whole API, and Failure folds an exception into one
 * string to compare. The client is tied to the player stored when it was built, so the order of
 * storing a player, building the client and answering decides most results. The last tests swap
 * the manager for functions of their own.
 */
#include "chat/api/SocialApiClient.h"

#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "support/Outcome.h"
#include "support/ServiceTest.h"

namespace {

// The message that the client itself puts beside the code "session_changed". The tests expect it
// after status 0, even where the server's answer had a status of its own.
const QString SessionChangedText =
    u"نشست کاربر تغییر کرده است؛ دوباره وارد گفت‌وگو شوید."_s;

// Drops the result, so that calls with different record types fit the one function type in
// Operation. An exception from the awaited task passes through, so Failure still sees why a call
// ended. The task is taken by value and so lives in the coroutine until it has finished.
template <class T>
Task<Done> Ended(Task<T> task) {
    co_await task;
    co_return Done();
}

/// "status code message" of the failure that the task ended with.
template <class T>
QString Failure(const Outcome<T>& outcome) {
    // Get rethrows what the task ended with. Only the client's own exception is turned into text;
    // another type, such as JsonError, leaves this function and fails the test.
    try {
        outcome.Get();
    } catch (const SocialApiException& failure) {
        // One call with three arguments fills the places in a single pass, so a "%1" inside a
        // server's message stays as it is instead of being replaced by the next argument.
        return u"%1 %2 %3"_s.arg(QString::number(failure.StatusCode()), failure.Code(), failure.Message());
    }
    // Tests compare with this exact text to tell a success from a failure, so it must change in
    // all of them together.
    return u"no failure"_s;
}

// One row of the table below. The client is a parameter of `start`, not captured, because the
// table is built once while each test has a client of its own.
struct Operation {
    // Verb, path and, where there is one, the JSON body, as UTF-8. One body holds Persian text, so
    // the tests read this with QString::fromUtf8.
    const char* request;
    std::function<Task<Done>(SocialApiClient&)> start;
    /// Takes a success without a body.
    bool takesEmptyAnswer = false;
};

// Every operation, with ids and limits that show the escaping and the clamping.
const Operation Operations[] = {
    {"GET /api/v1/notification-preferences",
     [](SocialApiClient& api) { return Ended(api.GetNotificationPreferencesAsync()); }},
    {R"(PUT /api/v1/notification-preferences {"chat_enabled":false,"general_enabled":true})",
     [](SocialApiClient& api) { return Ended(api.SetNotificationPreferencesAsync(false, true)); }},
    {"GET /api/v1/chat/unread", [](SocialApiClient& api) { return Ended(api.GetUnreadAsync()); }},
    {R"(PUT /api/v1/chat/presence {"session_id":"s-1","foreground":true})",
     [](SocialApiClient& api) { return Ended(api.SetPresenceAsync(u"s-1"_s, true)); }, true},
    {"GET /api/v1/chat/capabilities", [](SocialApiClient& api) { return Ended(api.GetCapabilitiesAsync()); }, true},
    {"GET /api/v1/chat/rooms?before_id=&limit=1", [](SocialApiClient& api) { return Ended(api.GetRoomsAsync({}, 0)); }},
    {"GET /api/v1/chat/rooms?before_id=a%2Fb%20c%26d&limit=50",
     [](SocialApiClient& api) { return Ended(api.GetRoomsAsync(u"a/b c&d"_s, 500)); }},
    {"GET /api/v1/chat/rooms/r1/messages?before_seq=&limit=20",
     [](SocialApiClient& api) { return Ended(api.GetHistoryAsync(u"r1"_s, std::nullopt, 20)); }},
    {"GET /api/v1/chat/rooms/r1/messages?before_seq=9000000001&limit=1",
     [](SocialApiClient& api) { return Ended(api.GetHistoryAsync(u"r1"_s, 9'000'000'001, -4)); }},
    {"GET /api/v1/chat/rooms//messages/%D9%BE%3F1",
     [](SocialApiClient& api) { return Ended(api.GetMessageAsync({}, u"پ?1"_s)); }},
    {R"(POST /api/v1/chat/rooms/r1/messages {"client_message_id":"c1","kind":"sticker","body":null,)"
     R"("sticker_id":"st","reply_to_id":null})",
     [](SocialApiClient& api) {
         // An absent text and an absent reply are both sent as null; the members are not left out
         // of the body.
         return Ended(api.SendAsync(u"r1"_s, u"c1"_s, u"sticker"_s, std::nullopt, u"st"_s, std::nullopt));
     },
     true},
    {R"(POST /api/v1/chat/rooms/r1/messages {"client_message_id":"c2","kind":"text","body":"<b>2-1</b>",)"
     R"("sticker_id":null,"reply_to_id":""})",
     [](SocialApiClient& api) {
         // An empty reply id stays "" and isn't turned into null, unlike the nullopt of the
         // sticker beside it. The markup in the text goes out as it was written.
         return Ended(api.SendAsync(u"r1"_s, u"c2"_s, u"text"_s, u"<b>2-1</b>"_s, std::nullopt, u""_s));
     },
     true},
    {R"(PATCH /api/v1/chat/rooms/r%2F1/messages/m1 {"body":"new","expected_version":3})",
     [](SocialApiClient& api) { return Ended(api.EditAsync(u"r/1"_s, u"m1"_s, u"new"_s, 3)); }},
    {"DELETE /api/v1/chat/rooms/r1/messages/m1",
     [](SocialApiClient& api) { return Ended(api.DeleteAsync(u"r1"_s, u"m1"_s)); }},
    {R"(PUT /api/v1/chat/rooms/r1/read {"message_seq":9000000001})",
     [](SocialApiClient& api) { return Ended(api.MarkReadAsync(u"r1"_s, 9'000'000'001)); }},
    {"GET /api/v1/chat/rooms/r1/events?after_seq=7&limit=100",
     [](SocialApiClient& api) { return Ended(api.GetEventsAsync(u"r1"_s, 7, 500)); }},
    {"GET /api/v1/chat/rooms/r1/events?after_seq=0&limit=1",
     [](SocialApiClient& api) { return Ended(api.GetEventsAsync(u"r1"_s, 0, 0)); }},
    {"GET /api/v1/reports/reasons?scope=message",
     [](SocialApiClient& api) { return Ended(api.GetReportReasonsAsync(u"message"_s)); }},
    {R"(POST /api/v1/reports {"target_kind":"message","target_id":"m1","reason_code":"spam",)"
     R"("description":null,"client_report_id":"k1","expected_version":null})",
     [](SocialApiClient& api) {
         // Both optional arguments are absent here and go out as null; the next row gives both,
         // and they go out as "بد" and 2.
         return Ended(api.ReportAsync(u"message"_s, u"m1"_s, u"spam"_s, std::nullopt, u"k1"_s, std::nullopt));
     },
     true},
    {R"(POST /api/v1/reports {"target_kind":"user","target_id":"p2","reason_code":"abuse",)"
     R"("description":"بد","client_report_id":"k2","expected_version":2})",
     [](SocialApiClient& api) { return Ended(api.ReportAsync(u"user"_s, u"p2"_s, u"abuse"_s, u"بد"_s, u"k2"_s, 2)); },
     true},
    {"GET /api/v1/stickers/a%20b/assets/3",
     [](SocialApiClient& api) { return Ended(api.GetStickerAssetAsync(u"a b"_s, 3)); }},
    {"GET /api/v1/stickers/catalog", [](SocialApiClient& api) { return Ended(api.GetStickerCatalogAsync()); }},
    {"GET /api/v1/player/stickers", [](SocialApiClient& api) { return Ended(api.GetOwnershipAsync()); }},
    {R"(POST /api/v1/player/shop/stickers/gold%20cup/purchase {"client_purchase_id":"b1","price_version":4})",
     [](SocialApiClient& api) { return Ended(api.PurchaseStickerAsync(u"gold cup"_s, u"b1"_s, 4)); }, true},
    {"POST /api/v1/chat/session-tickets {}", [](SocialApiClient& api) { return Ended(api.GetSessionTicketAsync()); }},
    {"GET /api/v1/player/profile", [](SocialApiClient& api) { return Ended(api.GetPlayerProfileAsync()); }},
};

// Gives each test a client that sends through the registered HttpManager for the stored player
// "p1".
class SocialApiClientTest : public ServiceTest {
protected:
    // The player must be stored before the client is built. A client built without one refuses its
    // calls even after a player is stored.
    SocialApiClientTest() {
        DataManager::Set<PlayerId>(u"p1"_s);
        api.emplace(manager);
    }

    /// Answers the request that the task sent, and gives how the task ended.
    template <class T>
    Outcome<T> Answered(Task<T> task, const QString& body, int status = 200) {
        // The task has to be under way before the answer is given, or there would be no request to
        // answer.
        Outcome<T> outcome(std::move(task));
        http.Answer(body, status);
        return outcome;
    }

    // This is looked up before the constructor's body runs, so the base fixture must have
    // registered the manager by then.
    HttpManager& manager = ServiceLocator::Find<HttpManager>();
    // Optional, so that a test can build the client anew for another stored player, or destroy it
    // while a request is under way.
    std::optional<SocialApiClient> api;
};

TEST_F(SocialApiClientTest, EachOperationSendsItsVerbPathAndBody) {
    for (const Operation& operation : Operations) {
        // Each request is checked and answered before the next operation starts, so the last
        // request is always the one of this row.
        const Outcome<Done> outcome(operation.start(*api));
        EXPECT_EQ(http.Last(), QString::fromUtf8(operation.request));
        // Not every operation accepts an empty object: the preferences fail on it for a missing
        // member. The test therefore asks only that the task ends, not how.
        http.Answer(u"{}"_s);
        EXPECT_TRUE(WaitUntil([&outcome] { return outcome.IsReady(); }));
    }
}

// A success without a body reads as no record, which only the operations that may do without one take.
TEST_F(SocialApiClientTest, AnEmptySuccessIsInvalidWhereARecordIsRead) {
    for (const Operation& operation : Operations) {
        // The status stays 200 here, so the failure comes from reading the body. GetUnreadAsync
        // ends in "The document is empty.", while SetPresenceAsync ends without a failure.
        const Outcome<Done> outcome = Answered(operation.start(*api), {});
        EXPECT_EQ(Failure(outcome), operation.takesEmptyAnswer
                                        ? u"no failure"_s
                                        : u"200 invalid_response Invalid social response: The document is empty."_s)
            << operation.request;
    }
}

TEST_F(SocialApiClientTest, AnEmptyAnswerIsNoMessageNoPurchaseAndNoLeaveToWrite) {
    // With no record to return, sending and purchasing give nullopt. A caller must not take that
    // for a failure, since the status was a success.
    EXPECT_EQ(Answered(api->SendAsync(u"r"_s, u"c"_s, u"text"_s, u"x"_s, {}, {}), {}).Get(), std::nullopt);
    EXPECT_EQ(Answered(api->PurchaseStickerAsync(u"s"_s, u"b"_s, 1), {}).Get(), std::nullopt);
    // Capabilities always come as a record, so an empty answer gives one whose canWrite is false;
    // only an explicit true allows writing.
    EXPECT_FALSE(Answered(api->GetCapabilitiesAsync(), {}).Get().canWrite);
    EXPECT_TRUE(Answered(api->GetCapabilitiesAsync(), uR"({"can_write":true})"_s).Get().canWrite);

    // Three members are enough for a message to be read; the others may be missing from the
    // answer.
    const auto sent = Answered(api->SendAsync(u"r"_s, u"c"_s, u"text"_s, u"x"_s, {}, {}),
                               uR"({"id":"m9","message_seq":41,"client_message_id":"c"})"_s)
                          .Get();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->id, u"m9"_s);
    EXPECT_EQ(sent->messageSeq, 41);
    // The result is the server's number and not the one asked for: 5 is sent, 4 is answered, and 4
    // is returned.
    EXPECT_EQ(Answered(api->MarkReadAsync(u"r"_s, 5), uR"({"message_seq":4})"_s).Get(), 4);
}

TEST_F(SocialApiClientTest, ThePreferencesAnswerMustGiveBothMembers) {
    // Unknown members are ignored and the order is free. A null counts as missing, and when both
    // members are missing the failure names "chat_enabled".
    const struct {
        const char* answer;
        const char* outcome;
    } cases[] = {
        {R"({"general_enabled":false,"chat_enabled":false,"other":1})", "false false"},
        {R"({"chat_enabled":true,"general_enabled":false})", "true false"},
        {R"({"chat_enabled":false})",
         R"(200 invalid_response Invalid social response: The member "general_enabled" is required.)"},
        {R"({"chat_enabled":null,"general_enabled":true})",
         R"(200 invalid_response Invalid social response: The member "chat_enabled" is required.)"},
        {"{}", R"(200 invalid_response Invalid social response: The member "chat_enabled" is required.)"},
    };
    for (const auto& [answer, expected] : cases) {
        // Reading and writing share one answer format. Writing sends true for both, yet the
        // expected values differ from that, so they must come from the answer and not from the
        // arguments.
        for (const bool isRead : {true, false}) {
            const Outcome outcome = Answered(isRead ? api->GetNotificationPreferencesAsync()
                                                    : api->SetNotificationPreferencesAsync(true, true),
                                             QString::fromUtf8(answer));
            const QString failure = Failure(outcome);
            // Get would throw after a failure, so it is called only in the branch where there was
            // none.
            const QString got = failure != u"no failure"_s
                                    ? failure
                                    : u"%1 %2"_s.arg(outcome.Get().chatEnabled ? "true" : "false",
                                                     outcome.Get().generalEnabled ? "true" : "false");
            EXPECT_EQ(got, QString::fromUtf8(expected)) << answer;
        }
    }
}

TEST_F(SocialApiClientTest, ARefusalCarriesTheServersCodeAndMessageOrTheAnswersText) {
    // The code and message are taken from a JSON object. A missing or null code becomes
    // "request_failed", and a missing message becomes the whole body, as in the 429 row. A message
    // that is present but empty stays empty. The plain text "session_changed" loses its status:
    // 409 turns into 0.
    const struct {
        int status;
        const char* body;
        const char* failure;
    } cases[] = {
        {429, R"({"code":"rate_limited"})", R"(429 rate_limited {"code":"rate_limited"})"},
        {403, R"({"code":"muted","message":"ساکت"})", "403 muted ساکت"},
        {409, R"({"message":"دیر"})", "409 request_failed دیر"},
        {400, R"({"code":null,"message":""})", "400 request_failed "},
        {400, "[1,2]", "400 request_failed [1,2]"},
        {502, "<html>bad gateway</html>", "502 request_failed <html>bad gateway</html>"},
        {500, "", "500 request_failed failed"},
        {409, "session_changed",
         "0 session_changed "
         "نشست کاربر تغییر کرده است؛ دوباره وارد گفت‌وگو شوید."},
        {200, R"({"unread_count":"many"})",
         R"(200 invalid_response Invalid social response: The value "unread_count" is not a whole number in range.)"},
    };
    for (const auto& [status, body, failure] : cases) {
        EXPECT_EQ(Failure(Answered(api->GetUnreadAsync(), QString::fromUtf8(body), status)), QString::fromUtf8(failure))
            << body;
    }

    // Without any answer from the server there is no status, so the failure has 0 and the text of
    // the connection error.
    const Outcome lost(api->GetUnreadAsync());
    http.Answer(HttpReply{.error = u"Connection refused"_s});
    EXPECT_EQ(Failure(lost), u"0 request_failed Connection refused"_s);
}

TEST_F(SocialApiClientTest, WithoutAStoredPlayerNothingIsSent) {
    DataManager::Set<PlayerId>({});
    // The client is built while no player is stored. Storing "p1" afterwards does not bring it to
    // life, which shows that the id is taken at construction.
    api.emplace(manager);
    DataManager::Set<PlayerId>(u"p1"_s);

    EXPECT_EQ(Failure(Outcome(api->GetUnreadAsync())), u"0 session_changed "_s + SessionChangedText);
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(SocialApiClientTest, APlayerChangeRefusesWhatIsNotYetSentAndWhatIsUnderWay) {
    DataManager::Set<PlayerId>(u"p2"_s);
    // The stored player no longer matches the client's, so the call is refused before a request is
    // made.
    EXPECT_EQ(Failure(Outcome(api->GetUnreadAsync())), u"0 session_changed "_s + SessionChangedText);
    EXPECT_TRUE(http.requests.isEmpty());

    // The guard is asked afresh, not once for good.
    DataManager::Set<PlayerId>(u"p1"_s);
    // This request goes out for "p1". The player changes before the answer, so the count of 3 is
    // dropped although the status was a success.
    const Outcome underWay(api->GetUnreadAsync());
    DataManager::Set<PlayerId>(u"p2"_s);
    http.Answer(uR"({"unread_count":3})"_s);
    EXPECT_EQ(Failure(underWay), u"0 session_changed "_s + SessionChangedText);
}

TEST_F(SocialApiClientTest, ADisposedOrDestroyedClientDropsTheAnswersUnderWay) {
    const Outcome beforeDispose(api->GetUnreadAsync());
    api->Dispose();
    http.Answer(uR"({"unread_count":3})"_s);
    EXPECT_EQ(Failure(beforeDispose), u"0 session_changed "_s + SessionChangedText);
    EXPECT_EQ(Failure(Outcome(api->GetUnreadAsync())), u"0 session_changed "_s + SessionChangedText);
    // The one request is that from before Dispose; the call made after it was refused without
    // sending.
    EXPECT_EQ(http.requests.size(), 1);

    api.emplace(manager);
    const Outcome beforeDestruction(api->GetUnreadAsync());
    // The client is destroyed while its call still waits. The answer must then end the task
    // without touching the client, so what the task needs afterwards can't live in the client
    // alone.
    api.reset();
    http.Answer(uR"({"unread_count":3})"_s);
    EXPECT_EQ(Failure(beforeDestruction), u"0 session_changed "_s + SessionChangedText);
}

/// A transport that the test plays itself, for what the manager never answers.
class ScriptedTransport {
public:
    // The function holds a pointer to this object, so the transport must outlive every call made
    // through it.
    SocialApiClient::SocialTransport Send() {
        return [this](QString path, QString verb, QString json, SessionGuard guard) {
            // A request without a body gives an empty `json`, so its entry ends in a space, as in
            // "GET /api/v1/player/stickers ".
            sent.append(verb + u' ' + path + u' ' + json);
            // Kept so that a test can ask the guard itself while the request is waiting. The
            // parameter hides the member of the same name, hence `this->`.
            this->guard = std::move(guard);
            // The call stays under way until the test completes `answer`, which leaves time to
            // change the player in between.
            return answer.Wait();
        };
    }

    QStringList sent;
    SessionGuard guard;
    Completion<HttpResponse> answer;
};

TEST_F(SocialApiClientTest, TheTransportGetsALiveGuardAndItsOwnAnswersAreMapped) {
    // An ErrorMessage that was never set gives the client's own fallback text, while one set to
    // empty stays empty. The text "session_changed" is again turned into the code, with status 0.
    const struct {
        HttpResponse response;
        const char* failure;
    } cases[] = {
        {{.StatusCode = 503}, "503 request_failed Social request failed"},
        {{.StatusCode = 503, .ErrorMessage = u""_s}, "503 request_failed "},
        {{.StatusCode = 401, .ErrorMessage = u"unauthorized"_s}, "401 request_failed unauthorized"},
        {{.ErrorMessage = u"session_changed"_s},
         "0 session_changed نشست کاربر تغییر کرده است؛ دوباره وارد گفت‌وگو "
         "شوید."},
    };
    // The client's player source reads this variable by reference, so assigning to it is a change
    // of player for the client and its guard.
    QString playerId = u"p1"_s;
    for (const auto& [response, failure] : cases) {
        ScriptedTransport transport;
        SocialApiClient client(transport.Send(), [&playerId] { return playerId; });
        const Outcome outcome(client.GetOwnershipAsync());
        EXPECT_EQ(transport.sent, QStringList{u"GET /api/v1/player/stickers "_s});
        // The guard asks for the player each time it is called: it holds for "p1", fails for "p2"
        // and holds again once "p1" is back.
        ASSERT_TRUE(transport.guard && transport.guard());
        playerId = u"p2"_s;
        EXPECT_FALSE(transport.guard());
        // Put back before the answer; otherwise each row would end as "session_changed" and not
        // show its own mapping.
        playerId = u"p1"_s;
        transport.answer.Complete(response);
        EXPECT_EQ(Failure(outcome), QString::fromUtf8(failure));
    }

    // The transport may answer with success after the player changed; the client drops it all the same.
    ScriptedTransport transport;
    SocialApiClient client(transport.Send(), [&playerId] { return playerId; });
    const Outcome outcome(client.GetOwnershipAsync());
    playerId = u"p2"_s;
    transport.answer.Complete({.IsSuccess = true, .StatusCode = 200, .Data = R"({"sticker_ids":[]})"});
    EXPECT_EQ(Failure(outcome), u"0 session_changed "_s + SessionChangedText);
}

TEST_F(SocialApiClientTest, AFailureOfTheTransportItselfPassesUnchanged) {
    // This lambda is no coroutine, so it throws from the call itself, before there is a task to
    // await.
    SocialApiClient client(
        [](QString, QString, QString, SessionGuard) -> Task<HttpResponse> { throw JsonError(u"unreadable renewal"_s); },
        [] { return u"p1"_s; });
    // The exception must arrive with its own type, not wrapped in a SocialApiException.
    EXPECT_THROW(Outcome(client.GetOwnershipAsync()).Get(), JsonError);
}

TEST_F(SocialApiClientTest, AMissingFunctionIsRefusedByName) {
    const auto refusal = [](SocialApiClient::SocialTransport send, SocialApiClient::PlayerIdSource player) {
        try {
            SocialApiClient client(std::move(send), std::move(player));
        } catch (const std::invalid_argument& error) {
            return QString::fromUtf8(error.what());
        }
        return u"none"_s;
    };
    // With both functions missing, the transport is named, so it is the first to be checked.
    EXPECT_EQ(refusal({}, {}), u"sendRequest"_s);
    // The temporary transport is gone after this statement, which does no harm as its function is
    // never called.
    EXPECT_EQ(refusal(ScriptedTransport().Send(), {}), u"currentPlayerId"_s);
}

TEST(SocialApiClient, TheStickerCacheKeyIsTheEscapedIdAndTheVersion) {
    EXPECT_EQ(SocialApiClient::StickerAssetCacheKey(u"a b"_s, 3), u"a%20b|3"_s);
    // A bar inside the id is escaped to %7C, so the only plain bar is the one before the version.
    // The "ü" becomes its two UTF-8 bytes, C3 and BC.
    EXPECT_EQ(SocialApiClient::StickerAssetCacheKey(u"ü|x"_s, -1), u"%C3%BC%7Cx|-1"_s);
    EXPECT_EQ(SocialApiClient::StickerAssetCacheKey({}, 0), u"|0"_s);
}

} // namespace
