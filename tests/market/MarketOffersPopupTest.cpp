/*
 * Drives the offers popup on a real screen against faked HTTP answers. A buy list read through the
 * fixture fills the offers state, the popup shows a card for each current offer, and taps on the
 * cards send purchases or lead to the market page. The tests then check what comes back: the
 * assistant's message, alerts, toasts, analytics and the offers left in the state. The popup
 * follows that state, so removing or ending offers changes its cards, and the last one to go
 * closes it.
 */
#include "market/offers/MarketOffersPopup.h"

#include "market/MarketOffersFixture.h"
#include "market/buy/TransferCompletePopup.h"
#include "market/page/TransferMarketPage.h"
#include "support/RecordedAnalytics.h"
#include "support/ScreenTest.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/InfoPopup.h"
#include "ui/toasts/ToastManager.h"

#include <QQuickItem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Popup = u"MarketOffersPopup/"_s;
const QString OneDiscounted =
    u"مربی! یه بازیکن خوب پیدا کردم که الان قیمتش فوق‌العاده‌ست! این تخفیف فقط تا پایان زمان پیشنهاده؛ بیا فرصت رو از دست ندیم!"_s;
const QString OneSuperstar =
    u"مربی! یه سوپراستار پیدا کردم که می‌تونه تیممون رو قوی‌تر کنه! این پیشنهاد زمان محدودی داره؛ بیا فرصت رو از دست ندیم!"_s;
const QString SomeDiscounted =
    u"مربی! چند تا بازیکن خوب پیدا کردم؛ بین این پیشنهادها تخفیف‌های خوبی داریم! فرصت محدوده؛ بیا برای تقویت تیم انتخاب کنیم!"_s;
const QString NoneDiscounted =
    u"مربی! چند تا بازیکن خوب برای تقویت تیممون پیدا کردم! این پیشنهادها زمان محدودی دارن؛ بیا فرصت رو از دست ندیم!"_s;

// Works on its own copy, so the shared listings stay as they are. A text that is not found leaves
// the JSON unchanged without any error, so the pattern has to match the listing's spelling
// exactly.
QString Changed(QString json, const QString& from, const QString& to) {
    return json.replace(from, to);
}

/// Superstars of the campaign "c" that are not the one of the fixture.
QString AnotherSuperstar(const QString& listingId) {
    return Changed(Superstar, u"\"listing_id\":\"s\""_s, u"\"listing_id\":\"%1\""_s.arg(listingId));
}

/// The listing with a footballer's particulars, as the cards show them.
QString Named(const QString& listing, const QString& name) {
    // The opening brace in the pattern ties the insertion to the start of the object, so the
    // listing has to begin with its listing_id.
    return Changed(listing, u"{\"listing_id\""_s,
                   uR"({"name":"%1","power":78.5,"age":24,"position":"ST","listing_id")"_s.arg(name));
}

/// The outermost visible parts of the item that stick out of the list's sides, each with where it lies in the list.
QStringList OutsideTheSides(const QQuickItem& item, const QQuickItem& list) {
    const QRectF place = item.mapRectToItem(&list, item.boundingRect());
    // Half a pixel is allowed for rounding: in a list 384 wide, a right edge at 384.4 passes and
    // one at 384.6 is reported. Top and bottom are not checked, as the list scrolls that way.
    if (place.left() < -0.5 || place.right() > list.width() + 0.5) {
        // Stops at the first item that sticks out, so its children do not repeat the same fault in
        // the result.
        return {u"%1 \"%2\" from %3 to %4 of %5"_s.arg(item.metaObject()->className(), item.objectName())
                    .arg(place.left())
                    .arg(place.right())
                    .arg(list.width())};
    }
    QStringList outside;
    for (const QQuickItem* child : item.childItems()) {
        if (child->isVisible()) {
            outside.append(OutsideTheSides(*child, list));
        }
    }
    return outside;
}

class MarketOffersPopupTest : public MarketOffersFixture<ScreenTest> {
protected:
    MarketOffersPopupTest() {
        http.ignoresPictures = true;
        SyncClock();
    }

    // The list is read before the popup is shown, so the state already holds the offers when the
    // popup is built.
    MarketOffersPopup* Open(const QStringList& listings) {
        Read(listings);
        return PopupManager::Show<MarketOffersPopup>(offers);
    }

    MarketOffersPopup* Shown() const { return popups->GetPopup<MarketOffersPopup>(); }

    ToastManager toasts;
};

// The message turns on two things: whether there is one offer or several, and whether some offer
// is really cheaper. A superstar that also carries the discount flag is still spoken of as a
// superstar.
TEST_F(MarketOffersPopupTest, TheAssistantSpeaksOfHowManyOffersThereAreAndWhetherAnyIsCheaper) {
    // The display price now equals the price of 700, so nothing is taken off even though the flag
    // and the 30 % remain.
    const QString fakeDiscount = Changed(Discount, u"\"display_price\":1000"_s, u"\"display_price\":700"_s);
    const QString noPercent = Changed(Discount, u"\"discount_percent\":30"_s, u"\"discount_percent\":0"_s);
    struct Case {
        QStringList listings;
        QString message;
    };
    const Case cases[] = {
        {{Discount}, OneDiscounted},
        {{Superstar}, OneSuperstar},
        {{Changed(Superstar, u"\"is_superstar\":true"_s, u"\"is_superstar\":true,\"is_discounted\":true"_s)},
         OneSuperstar},
        {{Superstar, Discount}, SomeDiscounted},
        {{Superstar, AnotherSuperstar(u"s2"_s), AnotherSuperstar(u"s3"_s)}, NoneDiscounted},
    };
    for (const Case& test : cases) {
        QList<BuyListSlotDto> listed;
        for (const QString& listing : test.listings) {
            listed.append(Json::Parse<BuyListSlotDto>(listing));
        }
        EXPECT_EQ(MarketOffersPopup::MessageFor(listed), test.message) << qPrintable(test.listings.join(u' '));
    }
    // A discount flag without a lower price, or without a percentage, is no discount to speak of.
    for (const QString& listing : {fakeDiscount, noPercent}) {
        EXPECT_EQ(MarketOffersPopup::MessageFor(
                      {Json::Parse<BuyListSlotDto>(listing), Json::Parse<BuyListSlotDto>(Superstar)}),
                  NoneDiscounted);
    }

    // Has to exist before the popup opens, since the offer types are reported on opening.
    const RecordedAnalytics analytics;
    Open({Named(Discount, u"امید راد"_s)});
    Await(Popup + u"card"_s);
    // A single card leaves nothing to scroll to, so the hint is absent; with three cards it gives
    // their number.
    EXPECT_EQ(Find(Popup + u"hint"_s), nullptr);
    EXPECT_EQ(TextOf(Popup + u"assistant/message"_s), OneDiscounted);
    AwaitPictures();
    Screenshot(u"market-offers-one"_s);
    Shown()->Close();
    AwaitGone(u"MarketOffersPopup"_s);

    Open({Named(Superstar, u"بهراد تابان"_s), Named(AnotherSuperstar(u"s2"_s), u"Soroush Roshan"_s),
          Named(AnotherSuperstar(u"s3"_s), u"کاوه فر"_s)});
    EXPECT_EQ(TextOf(Popup + u"hint"_s), u"3 پیشنهاد؛ برای دیدن بقیه، بالا بکش"_s);
    EXPECT_EQ(TextOf(Popup + u"assistant/message"_s), NoneDiscounted);
    // Each opening sends one event, and three superstars name their type once.
    EXPECT_THAT(analytics.Named(u"market_player_offers"_s),
                ElementsAre(u"market_player_offers offer_types=system_player_discount"_s,
                            u"market_player_offers offer_types=superstar"_s));
    AwaitPictures();
    Screenshot(u"market-offers"_s);
    // The same popup is pictured again in a window of another size.
    Window().resize(384, 860);
    Screenshot(u"market-offers-860"_s);
}

// Prices of 8,600,000,000 and of 2,460,000,000 beside a display price of 3,150,000,000 make the
// price texts long. Each card's visible parts are then walked and measured against the list's
// sides.
TEST_F(MarketOffersPopupTest, EveryCardKeepsWithinTheListWhenItsPriceIsInBillions) {
    // Three chips beside the name and a long price leave the name less room than its chips take.
    Open({Named(Changed(Superstar, u"\"price\":900"_s, u"\"price\":8600000000"_s), u"مانی پارسی"_s),
          Named(Changed(Changed(Discount, u"\"price\":700"_s, u"\"price\":2460000000"_s), u"\"display_price\":1000"_s,
                        u"\"display_price\":3150000000"_s),
                u"مهراد نیکنام"_s)});
    Await(Popup + u"card#1"_s);
    const QQuickItem& list = *Find(Popup + u"cards"_s);
    for (const QQuickItem* card : FindAll(Popup + u"card"_s)) {
        EXPECT_THAT(OutsideTheSides(*card, list), IsEmpty()) << qPrintable(card->property("listingId").toString());
    }
}

TEST_F(MarketOffersPopupTest, ThePopupFollowsTheOffersAndClosesWhenNoneIsLeft) {
    // The QPointer turns null when the popup is destroyed, so the wait further down proves that it
    // is gone and not merely hidden.
    const QPointer<MarketOffersPopup> popup = Open({Discount, Superstar});
    Await(Popup + u"card#1"_s);
    offers.Remove(u"s"_s);
    Await(u"one card"_s, [this] { return FindAll(Popup + u"card"_s).size() == 1; });
    // With one offer left, the message changes from the one for several offers to the one for a
    // single discount.
    EXPECT_EQ(TextOf(Popup + u"assistant/message"_s), OneDiscounted);

    // The discount ends after ten minutes, and the state lets it go.
    Pass(10min);
    Await(u"the popup's end"_s, [&popup] { return popup.isNull(); });

    // Bought from it, the last offer takes the popup with it.
    Open({Superstar});
    // The clock now stands at 12:10, and the superstar runs until 13:00, so it is still on offer.
    Tap(Popup + u"card/instantBuy"_s);
    EXPECT_EQ(http.Last(), u"POST /api/v1/football-domain/team-instances/T/market/buy/s null"_s);
    // The button stays disabled while the purchase is unanswered, which keeps a second tap from
    // buying twice.
    EXPECT_FALSE(Find(Popup + u"card/instantBuy"_s)->isEnabled());
    http.Answer(
        uR"({"listing_id":"s","player_instance":{"ID":"p","Name":"Ali"},"amount_paid":900,"currency":"CASH"})"_s);
    Await(u"TransferCompletePopup"_s);
    AwaitGone(u"MarketOffersPopup"_s);
    EXPECT_THAT(offers.Current(), IsEmpty());
}

// A shortage of money raises an alert and keeps the offers. A listing that is no longer available
// brings a toast and a new read of the buy list. After each failure the buttons have to work
// again, as the next tap relies on it.
TEST_F(MarketOffersPopupTest, AFailedPurchaseIsToldAndTheOffersAreReadAgain) {
    Open({Discount, Superstar});
    Tap(Popup + u"card/instantBuy"_s);
    http.Refuse(u"shop_shortfall"_s);
    EXPECT_EQ(TextOf(u"AlertPopup"_s), u"موجودی کافی نیست.\nباشه"_s);
    Tap(u"AlertPopup/okay"_s);

    Tap(Popup + u"card/instantBuy"_s);
    // With details the alert also names the sum needed, here 2,000,000,000 worded as 2 billion;
    // the bare code before it gave no sum.
    http.Answer(uR"({"code":"shop_shortfall","details":{"currency":"CASH","required":2000000000}})"_s, 400);
    EXPECT_EQ(TextOf(u"AlertPopup"_s), u"موجودی کافی نیست. لازم: 2 میلیارد.\nباشه"_s);
    Tap(u"AlertPopup/okay"_s);

    Tap(Popup + u"card/instantBuy"_s);
    http.Refuse(u"listing_unavailable"_s);
    EXPECT_EQ(static_cast<RowModel<ToastObject>*>(toasts.TopToasts())->Count(), 1);
    // Sold to somebody else meanwhile.
    EXPECT_EQ(http.Last(), u"GET /api/v1/football-domain/team-instances/T/market/buy-list"_s);
    // The new list lacks the discount, so its card has to go while the superstar's stays.
    http.Answer(BuyList({Superstar}));
    Await(u"one card"_s, [this] { return FindAll(Popup + u"card"_s).size() == 1; });
    EXPECT_TRUE(Find(Popup + u"card/instantBuy"_s)->isEnabled());
}

// A report waits until nothing covers the popup, and checks at that moment that the listing is
// still an offer. The discount ends while covered, so the superstar alone is reported.
TEST_F(MarketOffersPopupTest, EachCardIsReportedOnceWhileItsListingIsStillAnOffer) {
    const RecordedAnalytics analytics;
    Open({Discount, Superstar});
    Await(Popup + u"card#1"_s);
    PopupManager::Show<InfoPopup>(u"over"_s, u"it"_s);
    // A later answer sets the server's clock past the discount's end, before the popup has heard of it.
    ServerClock::Sync(Clock::UtcNow() + 11min);
    popups->GetPopup<InfoPopup>()->Close();
    Await(u"the superstar's report"_s, [&analytics] { return !analytics.Named(u"offer_card_shown"_s).isEmpty(); });

    // The cards are made anew as the list is read again, and are not reported again.
    Read({Superstar});
    Await(u"one card"_s, [this] { return FindAll(Popup + u"card"_s).size() == 1; });
    // Lets queued work run first; otherwise a second report could arrive after the check and go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_THAT(analytics.Named(u"offer_card_shown"_s),
                ElementsAre(u"offer_card_shown offer_type=superstar, listing_id=s, league_id=L, price=900"_s));
}

// The answer belongs to the former team, so it opens no completion popup and takes no listing out
// of the offers, but the buttons have to come back to life.
TEST_F(MarketOffersPopupTest, APurchaseAnsweredAfterTheTeamChangedOnlyFreesTheCards) {
    Open({Discount, Superstar});
    Tap(Popup + u"card/instantBuy"_s);
    // Calls the handler directly, since the disabled button would swallow a tap. One unanswered
    // request shows that the second purchase was not sent.
    Shown()->OnInstantBuyClicked(u"s"_s); // Refused while the first is under way.
    EXPECT_EQ(http.Unanswered(), 1);
    // Only the team differs; the league stays "L", so the change of team by itself has to be
    // enough to disown the answer.
    leagues.SetTeamStatus(TeamInstanceStatus{.hasTeamInstance = true,
                                             .assignments = {{.teamInstanceId = u"U"_s, .leagueInstanceId = u"L"_s}}});
    http.Answer(uR"({"listing_id":"d","amount_paid":700,"currency":"CASH"})"_s);
    Await(u"free cards"_s, [this] { return Find(Popup + u"card/instantBuy"_s)->isEnabled(); });
    EXPECT_EQ(Find(u"TransferCompletePopup"_s), nullptr);
    EXPECT_EQ(offers.Current().size(), 2);
}

// The market answers with the listings in the opposite order, so the row that flashes has to be
// found by its listing and not by the card's place in the popup.
TEST_F(MarketOffersPopupTest, ViewingAnOfferOpensItInTheMarket) {
    std::vector<std::unique_ptr<Page>> pages;
    // A plain pointer is kept because the menu takes over the pages below; it stays valid as long
    // as the menu holds them.
    auto* market = static_cast<TransferMarketPage*>(pages.emplace_back(std::make_unique<TransferMarketPage>()).get());
    MenuManager menu(std::move(pages));
    Open({Superstar, Discount});
    // Leaves the buy tab first, so that finding it selected afterwards proves the popup switched
    // to it.
    market->SelectTab(false);
    Tap(Popup + u"card/view"_s);
    AwaitGone(u"MarketOffersPopup"_s);
    EXPECT_TRUE(market->IsBuyTab());
    http.AnswerTo(u"/buy-list", BuyList({Discount, Superstar}));
    // The superstar was the popup's first card and is the second row here, hence row 1. The role's
    // number is looked up by its name.
    EXPECT_EQ(market->BuyTab()->Cards()->data(market->BuyTab()->Cards()->index(1, 0),
                                              market->BuyTab()->Cards()->roleNames().key("isFlashing")),
              true);
}

} // namespace
