/*
 * Exercises the forms in which an API call can be made: a task, a pair of callbacks, a reported
 * flow and a plain exchange. Requests stay open until the test answers them through http, which
 * lets it act in between. What follows is gathered in order in the list happened, where
 * UnknownOutcomeEvent appears as Unknown ahead of the failure it belongs to. Large bodies are read
 * on a worker, and mainThreadTurns is how the reader there learns whether the main thread kept
 * running.
 */
#include "foundation/http/Api.h"

#include "foundation/events/Events.h"
#include "support/Outcome.h"
#include "support/ServiceTest.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <atomic>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Fallback = u"fallback"_s;
const QString Unknown = u"unknown outcome"_s;

struct Named {
    QString name;

    static void Fields(auto& field, auto& self) { field("name", self.name); }
};

/// A body long enough to be read on a worker, with these members after a long one that no record keeps.
QString Large(const QString& members) {
    // The padding alone has LargeBody characters, so the body passes that size whatever the
    // members are. Both places are filled in one pass, so a percent sign in the members is not
    // taken for a place marker.
    return uR"({"padding":"%1",%2})"_s.arg(QString(HttpManager::LargeBody, u'x'), members);
}

/// Counted by the main thread since the test began, for a reader on a worker to watch.
std::atomic<int> mainThreadTurns = 0;

/// A field whose reading waits, for two seconds at most, until the main thread has taken three turns.
struct MainThreadWatch {
    bool sawItGoOn = false;
};

void Read(const JsonValue&, MainThreadWatch& watch) {
    // The time limit keeps a test from hanging when the reading itself blocks the main thread and
    // the count can never rise.
    for (const QDeadlineTimer patience(2s); mainThreadTurns < 3 && !patience.hasExpired();) {
        QThread::msleep(1);
    }
    // The count is looked at again because it may have reached three just as the time ran out.
    watch.sawItGoOn = mainThreadTurns >= 3;
}

// Its member is read by the Read overload above, which ignores the JSON value, so a body with
// "watch":0 is enough.
struct Watched {
    MainThreadWatch watch;

    static void Fields(auto& field, auto& self) { field("watch", self.watch); }
};

class ApiTest : public ServiceTest {
protected:
    ApiTest() {
        NoteEvent<UnknownOutcomeEvent>(Unknown);
        // The counter is shared by the whole program, and turns left from an earlier test would
        // end the wait at once.
        mainThreadTurns = 0;
    }

    /// The event sent, if any, and then what the task form gave: a name, "null" or the failure's message.
    QStringList Fetch(const QString& method, const QString& body, int status) {
        const Outcome<std::optional<Named>> answer(Api::Fetch<std::optional<Named>>({method, u"/x"_s, Fallback}));
        http.Answer(body, status);
        try {
            happened.append(answer.Get() ? answer.Get()->name : u"null"_s);
        } catch (const ApiError& error) {
            happened.append(error.Failure().message);
        }
        // Emptying the list while returning it lets the next case start from nothing.
        return std::exchange(happened, {});
    }
};

// Unknown comes first only where a change may have gone through: a POST answered 200 with
// unreadable text, or a PUT with status 0. A GET has nothing to announce, and a 400 or 500 with a
// code is a plain refusal. A known code gets our own sentence; for another code the server's
// message is shown between direction isolates. The last body breaks off after "name":, so it fails
// in the reading of large answers.
TEST_F(ApiTest, TheTaskFormChecksReadsAndTellsOfChangesThatMayHaveBeenMade) {
    const struct {
        const char* method;
        QString body;
        int status;
        QStringList outcome;
    } cases[]{
        {"GET", uR"({"name":"a"})"_s, 200, {u"a"_s}},
        {"GET", u" { } "_s, 200, {u"null"_s}},
        {"GET", u"<html>"_s, 200, {Fallback}},
        {"POST", u"<html>"_s, 200, {Unknown, Fallback}},
        {"PUT", {}, 0, {Unknown, Fallback}},
        {"POST", uR"({"code":"insufficient_funds"})"_s, 400, {u"موجودی کافی برای انجام این عملیات نیست"_s}},
        {"POST", uR"({"code":"other","message":"نه 2"})"_s, 500, {u"\u2068نه 2\u2069"_s}},
        {"GET", Large(uR"("name":"b")"_s), 200, {u"b"_s}},
        {"POST", Large(uR"("name":)"_s), 200, {Unknown, Fallback}},
    };
    for (const auto& [method, body, status, outcome] : cases) {
        EXPECT_EQ(Fetch(QString::fromLatin1(method), body, status), outcome) << method << ' ' << body.size();
    }
}

// The status says that the server accepted the POST, so the lost body must not make it look like a
// change that never happened.
TEST_F(ApiTest, AChangeWhoseAnswerBreaksOffAfterAGoodStatusMayHaveBeenMade) {
    const Outcome<Named> answer(Api::Fetch<Named>({u"POST"_s, u"/x"_s, Fallback}));
    http.Answer(HttpReply{.status = 200, .error = u"Connection closed"_s});
    EXPECT_THROW(answer.Get(), ApiError);
    EXPECT_THAT(happened, ElementsAre(Unknown));
}

TEST_F(ApiTest, TheMainThreadGoesOnWhileALargeAnswerIsRead) {
    // The timer fires from the main thread's event loop. Reading the body on that thread would
    // hold the timer back until the two seconds ran out, and sawItGoOn would be false.
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [] { ++mainThreadTurns; });
    turns.start(1);
    const Outcome<Watched> answer(Api::Fetch<Watched>({u"GET"_s, u"/x"_s, Fallback}));
    http.Answer(Large(uR"("watch":0)"_s));
    EXPECT_TRUE(answer.Get().watch.sawItGoOn);
}

TEST_F(ApiTest, QuittingWhileALargeAnswerIsReadUnwindsItsFlowsAndCallsNobodyBack) {
    // The callback keeps a bare pointer to this list, so a call after the reset below would write
    // to freed memory.
    auto screen = std::make_unique<QStringList>();
    Api::Send<Watched>(
        {u"GET"_s, u"/x"_s, Fallback}, [screen = screen.get()](const Watched&) { screen->append(u"shown"_s); },
        NoteError());
    const Outcome<Watched> fetched(Api::Fetch<Watched>({u"POST"_s, u"/x"_s, Fallback}));
    http.Answer(Large(uR"("watch":0)"_s));
    http.Answer(Large(uR"("watch":0)"_s));

    // No timer runs here, so the count is zero and the readings are still waiting when their flows
    // are cancelled.
    application.CancelFlows();
    EXPECT_THROW(fetched.Get(), OperationCanceled);
    screen.reset();
    // This releases the waiting readers only after the screen is gone. Clearing the services and
    // then processing events gives their late results a chance to arrive where nothing may receive
    // them.
    mainThreadTurns = 3;
    ServiceLocator::Clear();
    ProcessEvents();
    EXPECT_THAT(happened, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

// The answer is readable, but the exception from the success callback turns the call into a
// failure with the fallback text. As the method is POST, the unknown outcome is announced first.
TEST_F(ApiTest, TheCallbackFormFailsLikeAnUnreadableAnswerWhenItsCallbackThrows) {
    Api::Send<Named>(
        {u"POST"_s, u"/x"_s, Fallback}, [](const Named&) { throw std::runtime_error("screen"); }, NoteError());
    http.Answer(uR"({"name":"a"})"_s);
    EXPECT_THAT(happened, ElementsAre(Unknown, Fallback));
}

/// A paid action in the task form, as a flow that awaits it.
Task<> Buy() {
    co_await Api::Fetch<Named>({u"POST"_s, u"/buy"_s, Fallback});
}

// The offer reaches the failure handler for the 400 and also for status 0, where the event is sent
// as well. An unreadable answer with status 200 comes without it.
TEST_F(ApiTest, AReportedFlowCarriesItsOfferOnARefusalOnly) {
    const ContextualOfferRequest offer = ContextualOfferRequest::Create(u"shortfall"_s, u"T"_s);
    const struct {
        QString body;
        int status;
        QStringList outcome;
    } cases[]{
        {uR"({"code":"insufficient_funds"})"_s, 400, {u"insufficient_funds shortfall:T:current"_s}},
        {{}, 0, {Unknown, u" shortfall:T:current"_s}},
        {u"<html>"_s, 200, {Unknown, u" none"_s}},
    };
    for (const auto& [body, status, outcome] : cases) {
        Api::Report(Buy(), Fallback, Api::Offering(offer, [this](const ApiFailure& failure) {
                        happened.append(failure.code + u' ' + (failure.offer ? failure.offer->contextKey : u"none"_s));
                    }));
        http.Answer(body, status);
        EXPECT_EQ(std::exchange(happened, {}), outcome) << body.toStdString();
    }
}

// Even a POST that gets no answer sends no event here; the exception is all that the caller
// learns. An empty object in the body is handed over as "null", with its status of 201 kept.
TEST_F(ApiTest, AnExchangeHandsTheAnswerToItsCallerAndAnnouncesNothing) {
    const Outcome<HttpResponse> empty(Api::Exchange({u"POST"_s, u"/x"_s}));
    http.Answer(u"{}"_s, 201);
    EXPECT_EQ(empty.Get().StatusCode, 201);
    EXPECT_EQ(empty.Get().Data, "null");

    const Outcome<HttpResponse> lost(Api::Exchange({u"POST"_s, u"/x"_s, Fallback}));
    http.Answer({}, 0);
    EXPECT_THROW(lost.Get(), ApiError);
    EXPECT_THAT(happened, IsEmpty());
}

} // namespace
