/*
 * Drives the offer that follows a coach's shortfall: a training is started, its instant finish
 * costs more than the wallet holds, and closing the alert lets the game ask the server for leave
 * to present an offer. StartTraining comes first, as FallShort taps the finish of a running
 * training. The tests then follow the purchase through the store, or a refusal and the next
 * attempt, by the requests that the server has recorded.
 */
#include "devserver/offers/OfferSeed.h"
#include "journeys/HubJourney.h"
#include "offers/service/ContextualOfferService.h"
#include "support/Outcome.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString Training = u"TeamTrainingPopup/"_s;
const QString Offer = u"LimitedOfferPopup"_s;
const QString Presentations = u"/contextual-offers/presentations"_s;

/// A training that the coach cannot afford to finish at once, whose shortfall brings the training's offer.
class ContextualOfferJourney : public HubJourney {
protected:
    ContextualOfferJourney() { Wallet().coins = 5; }

    void StartTraining() {
        OpenHub();
        Tap(u"TeamManagementPage/training"_s);
        Tap(Training + u"goalkeeper/start"_s);
        Tap(u"TrainingPlayerPickerPopup/player0"_s);
        Await(Training + u"goalkeeper/timer"_s);
    }

    /// Taps the instant finish, which the wallet falls short of, and closes the alert that says so.
    void FallShort() {
        Tap(Training + u"goalkeeper/instantFinish"_s);
        Tap(u"AlertPopup/okay"_s);
        AwaitGone(u"AlertPopup"_s);
    }

    void AwaitBuyable() {
        // The button can be there before it may be tapped, so both are asked for, and the first
        // check guards the second against a null item.
        Await(u"the offer's price"_s,
              [this] { return Find(Offer + u"/buy"_s) && Find(Offer + u"/buy"_s)->isEnabled(); });
    }

    /// The idempotency keys of the presentations asked for, in order.
    QStringList PresentationKeys() const {
        QStringList keys;
        for (const devserver::Request& request : server.Requests()) {
            if (request.path.endsWith(Presentations)) {
                // A body without a key adds an empty text, so the list's size is still the number
                // of requests.
                keys.append(QJsonDocument::fromJson(request.body).object().value("idempotency_key").toString());
            }
        }
        return keys;
    }

    /// What the server's list of active offers holds now.
    QList<ContextualOfferDto> ReadActive() {
        auto& offers = ServiceLocator::Find<ContextualOfferService>();
        // The read has to end first, because ActiveOffers gives what the service holds at that
        // moment.
        Outcome<Done>(Ran(offers.RefreshActiveAsync())).Get();
        return offers.ActiveOffers();
    }
};

TEST_F(ContextualOfferJourney, AShortfallOfferIsBoughtOnceThoughTheListIsReadAgainMeanwhile) {
    StartTraining();
    FallShort();
    AwaitBuyable();
    Screenshot(u"shortfall-offer"_s);
    Tap(Offer + u"/buy"_s);
    Await(u"storePay"_s);

    ASSERT_EQ(ReadActive().size(), 1);
    EXPECT_FALSE(Find(Offer + u"/buy"_s)->isEnabled()) << "A list read makes the offer in purchase buyable again.";
    Tap(u"storePay"_s);
    AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
    Tap(u"PurchaseResultPopup/okay"_s);
    // The 5 coins at the start and the offer's 900 make 905; a second credit would make 1805.
    ExpectCoins(905);
    EXPECT_EQ(server.Count(u"POST"_s, u"/iap/verify"_s), 1);

    // Asked before the next read, this shows that the purchase itself removed the offer from the
    // service; the read after it shows that the server agrees.
    EXPECT_TRUE(ServiceLocator::Find<ContextualOfferService>().ActiveOffers().isEmpty());
    EXPECT_TRUE(ReadActive().isEmpty());
    AwaitGone(Offer);
    EXPECT_EQ(server.Count(u"POST"_s, u"/iap/verify"_s), 1);
}

TEST_F(ContextualOfferJourney, ARefusedPresentationShowsNothingAndTheNextShortfallAsksAgain) {
    devserver::RefusePresentations(server, Coach());
    StartTraining();
    // Earlier presentations are counted out. If there were none, the refused request is at index 0
    // and the one after the second shortfall at index 1.
    const qsizetype asked = PresentationKeys().size();
    FallShort();
    Await(u"the refusal"_s, [&] { return PresentationKeys().size() > asked; });
    // This gives a late popup or a repeated request time to appear before the test says that there
    // is none.
    Pass(1s);
    EXPECT_EQ(Find(Offer), nullptr);
    ASSERT_EQ(PresentationKeys().size(), asked + 1);

    // The alert has closed the training too.
    Tap(u"TeamManagementPage/training"_s);
    FallShort();
    AwaitBuyable();
    const QStringList keys = PresentationKeys();
    ASSERT_EQ(keys.size(), asked + 2);
    EXPECT_NE(keys[asked], keys[asked + 1]);
}

} // namespace
