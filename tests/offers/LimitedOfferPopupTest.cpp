#include "offers/popup/LimitedOfferPopup.h"

#include "offers/OfferFixtures.h"
#include "offers/service/OfferCopy.h"
#include "shop/ShopFixtures.h"
#include "shop/result/PurchaseResultPopup.h"

#include <QQuickItem>

using testing::ElementsAre;

namespace {

class LimitedOfferPopupTest : public OffersFixture {
protected:
    LimitedOfferPopupTest() {
        store.products = {{.productId = u"P_energy_pack"_s, .price = u"49,000 تومان"_s},
                          {.productId = u"P_coin_pack"_s, .price = u"29,000 تومان"_s}};
    }

    /// The coach opens the offer himself, so no leave is asked.
    Outcome<bool> Open(LimitedOfferDto offer, bool browse = false) {
        return queue.ShowAsync(std::move(offer), browse, true);
    }

    bool BuyEnabled() const { return Find(u"LimitedOfferPopup/buy"_s)->isEnabled(); }
};

TEST_F(LimitedOfferPopupTest, TheCardShowsWhatTheOfferGrantsAndTheStoresPriceAndStepsThroughEveryOffer) {
    Activate();
    Activate(u"A2"_s, u"coin_pack"_s);
    LimitedOfferDto limited = Offer(u"weekend"_s, 5);
    limited.shopPackageId = u"shop-1"_s;
    limited.items = {{.currencyCode = u"CASH"_s, .amount = 2'500'000'000}};
    limited.badge = u"ویژه"_s;
    shop.ReplaceLimitedOffers({limited}, Clock::UtcNow());

    const Outcome<bool> shown = Open(ContextualCard(), true);
    AwaitText(u"LimitedOfferPopup/buy"_s, u"000,49"_s);
    EXPECT_TRUE(BuyEnabled());
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/OfferItem_COIN/PreviousAmount"_s), u"300 سکه"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/OfferItem_COIN/amount"_s), u"500 سکه"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/originalPrice"_s), u"000,79 تومان"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/discount"_s), u"38% تخفیف"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/offerPage"_s), u"پیشنهاد 2 از 3"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/destination"_s), OfferCopy::DestinationLabel(u"energy"_s));
    EXPECT_TRUE(TextOf(u"LimitedOfferPopup/assistant"_s).contains(u"سکه کم داری؟"_s));
    Screenshot(u"offer-popup"_s);
    Window().resize(384, 860);
    Screenshot(u"offer-popup-tall"_s);

    // Wraps round at both ends.
    Tap(u"LimitedOfferPopup/previousOffer"_s);
    EXPECT_TRUE(shown.Get());
    AwaitText(u"LimitedOfferPopup/offerPage"_s, u"پیشنهاد 1 از 3"_s);
    Tap(u"LimitedOfferPopup/previousOffer"_s);
    AwaitText(u"LimitedOfferPopup/offerPage"_s, u"پیشنهاد 3 از 3"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/name"_s), u"weekend"_s);
    EXPECT_FALSE(Find(u"LimitedOfferPopup/destination"_s));
    Screenshot(u"offer-popup-limited"_s);
    Tap(u"LimitedOfferPopup/nextOffer"_s);
    AwaitText(u"LimitedOfferPopup/offerPage"_s, u"پیشنهاد 1 از 3"_s);
}

TEST_F(LimitedOfferPopupTest, APurchaseHoldsThePopupOpenAndItsResultLeadsOnToTheDestination) {
    Activate();
    store.purchase = StoreScript::Answer::Hold;
    Open(ContextualCard());
    AwaitText(u"LimitedOfferPopup/buy"_s, u"000,49"_s);
    Tap(u"LimitedOfferPopup/buy"_s);
    Await(u"LimitedOfferPopup/loading"_s);

    // Neither a new list nor the end of its time closes it while it is being bought.
    const Outcome<Done> read = Ran(offers.RefreshActiveAsync());
    http.Answer(u"{\"offers\":[],\"server_time\":\"2026-03-01T12:00:00Z\"}"_s);
    read.Get();
    Pass(std::chrono::hours(1));
    EXPECT_TRUE(Find(u"LimitedOfferPopup/card"_s));

    store.gate.Complete();
    http.Answer(Verified(900));
    Await(u"PurchaseResultPopup/okay"_s);
    EXPECT_FALSE(Find(u"LimitedOfferPopup"_s));
    EXPECT_TRUE(TextOf(u"PurchaseResultPopup"_s).contains(u"ادامهٔ اقدام را خودت انتخاب کن."_s));
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/okay"_s), OfferCopy::DestinationLabel(u"energy"_s));
}

TEST_F(LimitedOfferPopupTest, AnOfferBeingBoughtStaysBusyWhereverItIsShownAgainWhileOtherOffersStayBuyable) {
    Activate();
    store.purchase = StoreScript::Answer::Hold;
    Open(ContextualCard());
    AwaitText(u"LimitedOfferPopup/buy"_s, u"000,49"_s);
    Tap(u"LimitedOfferPopup/buy"_s);
    Await(u"LimitedOfferPopup/loading"_s);
    Tap(u"LimitedOfferPopup/close"_s);
    AwaitGone(u"LimitedOfferPopup"_s);

    // The list comes again, and with it new cards.
    const Outcome<Done> read = Ran(offers.RefreshActiveAsync());
    http.Answer(u"{\"offers\":[%1,%2],\"server_time\":\"2026-03-01T12:00:00Z\"}"_s.arg(
        ContextualOffer(), ContextualOffer(u"A2"_s, u"coin_pack"_s)));
    read.Get();
    Open(ContextualCard());
    Await(u"LimitedOfferPopup/loading"_s);
    EXPECT_FALSE(BuyEnabled());
    popups->GetPopup<LimitedOfferPopup>()->Card()->HandleBuy();

    LimitedOfferCard other;
    other.Setup(ContextualCard(u"A2"_s, u"coin_pack"_s), [this] { happened.append(u"buy other"_s); }, {});
    other.SetStorePrice(u"29,000 تومان"_s);
    other.HandleBuy();
    EXPECT_THAT(happened, ElementsAre(u"buy other"_s));
    EXPECT_EQ(store.calls.filter(u"purchase "_s).size(), 1);

    store.gate.Complete();
    http.Answer(u""_s, 500);
    AwaitGone(u"LimitedOfferPopup/loading"_s);
    EXPECT_FALSE(purchases.IsBuying(ContextualCard()));
}

TEST_F(LimitedOfferPopupTest, EveryEndOfAPurchaseLetsTheOfferBeBoughtAgain) {
    for (const StoreScript::Answer answer : {StoreScript::Answer::Cancel, StoreScript::Answer::Fail}) {
        store.purchase = answer;
        const Outcome<std::optional<IapPurchaseFlowResult>> bought = purchases.BuyAsync(Offer(u"pack"_s), {});
        EXPECT_FALSE(bought.Get()->IsSuccess());
        EXPECT_FALSE(purchases.IsBuying(Offer(u"pack"_s)));
    }
    store.purchase = StoreScript::Answer::Hold;
    const Outcome<std::optional<IapPurchaseFlowResult>> first = purchases.BuyAsync(Offer(u"pack"_s), {});
    EXPECT_TRUE(purchases.IsBuying(Offer(u"pack"_s)));
    EXPECT_FALSE(Outcome(purchases.BuyAsync(Offer(u"pack"_s), {})).Get());
    store.gate.Complete();
    http.Answer(Verified(10));
    EXPECT_TRUE(first.Get()->IsSuccess());
    EXPECT_FALSE(purchases.IsBuying(Offer(u"pack"_s)));
}

} // namespace
