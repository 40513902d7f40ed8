#include "foundation/http/Api.h"

#include "foundation/events/Events.h"
#include "support/Outcome.h"
#include "support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Fallback = u"fallback"_s;
const QString Unknown = u"unknown outcome"_s;

struct Named {
    QString name;

    static void Fields(auto& field, auto& self) { field("name", self.name); }
};

class ApiTest : public ServiceTest {
protected:
    ApiTest() { NoteEvent<UnknownOutcomeEvent>(Unknown); }

    /// The event sent, if any, and then what the task form gave: a name, "null" or the failure's message.
    QStringList Fetch(const QString& method, const QString& body, int status) {
        const Outcome<std::optional<Named>> answer(Api::Fetch<std::optional<Named>>({method, u"/x"_s, Fallback}));
        http.Answer(body, status);
        try {
            happened.append(answer.Get() ? answer.Get()->name : u"null"_s);
        } catch (const ApiError& error) {
            happened.append(error.Failure().message);
        }
        return std::exchange(happened, {});
    }
};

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
    };
    for (const auto& [method, body, status, outcome] : cases) {
        EXPECT_EQ(Fetch(QString::fromLatin1(method), body, status), outcome) << method << ' ' << body.toStdString();
    }
}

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

TEST_F(ApiTest, AnExchangeHandsTheAnswerToItsCallerAndAnnouncesNothing) {
    const Outcome<HttpResponse> empty(Api::Exchange({u"POST"_s, u"/x"_s}));
    http.Answer(u"{}"_s, 201);
    EXPECT_EQ(empty.Get().StatusCode, 201);
    EXPECT_EQ(empty.Get().Data, u"null"_s);

    const Outcome<HttpResponse> lost(Api::Exchange({u"POST"_s, u"/x"_s, Fallback}));
    http.Answer({}, 0);
    EXPECT_THROW(lost.Get(), ApiError);
    EXPECT_THAT(happened, IsEmpty());
}

} // namespace
