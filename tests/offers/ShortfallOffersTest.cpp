/*
 * Checks that a failure for lack of coins is first told in an alert and can then lead to an offer.
 * ShortfallOfferPresenter::Show raises the alert; once it is confirmed and the popup passed as its
 * owner is gone, the activation is sent. An offer that comes back is followed by a request for
 * leave, and LimitedOfferPopup opens if leave is given. The tests play the server by answering or
 * refusing the last request of `http`, so the steps have to be taken in this order.
 */
#include "offers/queue/ShortfallOffers.h"

#include "foundation/football/FootballDomainApiErrors.h"
#include "offers/OfferFixtures.h"
#include "offers/popup/LimitedOfferPopup.h"
#include "team/seams/ShortfallOfferPresenter.h"
#include "ui/popups/InfoPopup.h"

#include <QPointer>

namespace {

constexpr auto Activation = "/api/v1/player/contextual-offers/activate"_L1;
constexpr auto Presentations = "/api/v1/player/contextual-offers/presentations"_L1;

class ShortfallOffersTest : public OffersFixture {
protected:
    ShortfallOffersTest() { ServiceLocator::Register<IShortfallOffers>(std::make_unique<ShortfallOffers>()); }

    // A failure that can lead to an offer: the insufficient funds code together with an offer
    // request. The second test changes one part of it at a time.
    static ApiFailure Shortfall() {
        return {.code = FootballDomainApiErrors::InsufficientFunds,
                .message = u"سکه کافی نیست"_s,
                .offer = ContextualOfferRequest::Create(u"energy_shortfall"_s, u"T"_s)};
    }
};

TEST_F(ShortfallOffersTest, TheAlertThenTheScreenCloseThenTheActivatedOfferAsksLeaveAndShows) {
    struct Case {
        QString name;
        /// The activation's answer, or the server's code of its refusal.
        QString activation;
        /// The presentation's answer; none when no leave is to be asked.
        QString leave;
        bool shown;
    };
    const QString allowed = uR"({"allowed":true,"presentation_id":"p","server_time":"2026-03-01T12:00:00Z"})"_s;
    const QList<Case> cases{
        {u"granted"_s, OfferJson(), allowed, true},
        {u"refused"_s, OfferJson(u"A2"_s), uR"({"allowed":false,"server_time":"2026-03-01T12:00:00Z"})"_s, false},
        {u"for another team"_s,
         OfferJson(u"A3"_s).replace(u"\"team_instance_id\":\"T\""_s, u"\"team_instance_id\":\"X\""_s),
         {},
         false},
        {u"not activated"_s, u"offer_unavailable"_s, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        const QPointer owner = PopupManager::Show<InfoPopup>(u"screen"_s, QString());
        ShortfallOfferPresenter::Show(Shortfall(), owner);
        EXPECT_TRUE(TextOf(u"AlertPopup"_s).contains(u"سکه کافی نیست"_s));
        // Nothing may be sent while the alert is still up.
        EXPECT_EQ(http.Unanswered(), 0);
        Tap(u"AlertPopup/okay"_s);
        AwaitGone(u"InfoPopup"_s);

        Await(u"the activation"_s, [this] { return http.Unanswered() == 1; });
        EXPECT_THAT(http.Last().toStdString(), testing::HasSubstr(Activation.data()));
        EXPECT_THAT(http.Last().toStdString(), testing::HasSubstr(R"("event_key":"energy_shortfall")"));
        // One field of the table holds both outcomes: text that starts with a brace is an offer's
        // JSON, and other text, such as offer_unavailable, is the code to refuse with.
        test.activation.startsWith(u'{') ? http.Answer(test.activation) : http.Refuse(test.activation);
        if (!test.leave.isEmpty()) {
            Await(u"the request for leave"_s, [this] { return http.Unanswered() == 1; });
            EXPECT_THAT(http.Last().toStdString(), testing::HasSubstr(Presentations.data()));
            http.Answer(test.leave);
        }
        if (test.shown) {
            Await(u"LimitedOfferPopup/card"_s);
        }
        // Gives an unexpected popup or request the chance to turn up; without this the checks
        // below could pass too early.
        ProcessEvents();
        EXPECT_EQ(popups->IsPopupActive<LimitedOfferPopup>(), test.shown);
        EXPECT_EQ(http.Unanswered(), 0);
        // The cases share one fixture, so a popup left open would still be there in the next one.
        popups->CloseAllPopups();
        AwaitGone(u"LimitedOfferPopup"_s);
    }
}

TEST_F(ShortfallOffersTest, OnlyAShortfallThatNamesItsSituationLeadsToAnOfferAndEveryFailureHasItsAlert) {
    struct Case {
        QString name;
        ApiFailure failure;
        QString alert;
        bool activates;
    };
    ApiFailure unnamed = Shortfall();
    unnamed.offer.reset();
    ApiFailure refused = Shortfall();
    refused.code = u"invalid_request"_s;
    ApiFailure wordless = Shortfall();
    wordless.message.clear();
    const QList<Case> cases{
        {u"a shortfall of no situation"_s, unnamed, u"سکه کافی نیست"_s, false},
        {u"another refusal"_s, refused, u"سکه کافی نیست"_s, false},
        {u"a shortfall without words, from no screen"_s, wordless, u"خطا در انجام اقدام"_s, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        // No owner is passed here, so confirming the alert is enough for the activation to go out.
        ShortfallOfferPresenter::Show(test.failure);
        EXPECT_TRUE(TextOf(u"AlertPopup"_s).contains(test.alert));
        Tap(u"AlertPopup/okay"_s);
        AwaitGone(u"AlertPopup"_s);
        ProcessEvents();
        // A wrong count ends the test here, since the lines below read and refuse the request it
        // promises.
        ASSERT_EQ(http.Unanswered(), test.activates ? 1 : 0);
        if (test.activates) {
            EXPECT_THAT(http.Last().toStdString(), testing::HasSubstr(Activation.data()));
            http.Refuse(u"offer_unavailable"_s);
        }
        ProcessEvents();
        EXPECT_FALSE(popups->HasOpenPopups());
    }
}

} // namespace
