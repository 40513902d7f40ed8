/*
 * Opens the offer popup through its queue and follows a purchase from the buy button through the
 * store and the server's verification to the result popup. The store is scripted: it cancels,
 * fails, succeeds or holds the purchase until its gate completes, and verification is a separate
 * HTTP request answered afterwards. Tests that hold a purchase must therefore complete the gate
 * first and answer the server second. Offers come from two lists, contextual ones in offers and
 * limited ones in shop, and the popup reacts to changes in both.
 */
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

    /// Opens the offer's popup and presses buy, which the store then holds until its gate opens.
    void BuyWhileTheStoreHoldsIt() {
        Activate();
        // Set before the tap, since the store has to hold this very purchase. The caller completes
        // store.gate to let it go on.
        store.purchase = StoreScript::Answer::Hold;
        Open(ContextualCard());
        // The price arrives from the store after the popup opens, so the tap waits for it. The
        // text has its digit groups swapped: 49,000 reads 000,49.
        AwaitText(u"LimitedOfferPopup/buy"_s, u"000,49"_s);
        Tap(u"LimitedOfferPopup/buy"_s);
        Await(u"LimitedOfferPopup/loading"_s);
    }

    // The item is used unchecked, so the popup has to be on screen when this is called.
    bool BuyEnabled() const { return Find(u"LimitedOfferPopup/buy"_s)->isEnabled(); }
};

TEST_F(LimitedOfferPopupTest, TheCardShowsWhatTheOfferGrantsAndTheStoresPriceAndStepsThroughEveryOffer) {
    Activate();
    Activate(u"A2"_s, u"coin_pack"_s);
    LimitedOfferDto limited = Offer(u"weekend"_s, 5);
    limited.shopPackageId = u"shop-1"_s;
    // Larger than a signed 32-bit integer can hold, whose limit is 2,147,483,647, so the amount
    // needs a wider type all the way to the card.
    limited.items = {{.currencyCode = u"CASH"_s, .amount = 2'500'000'000}};
    limited.badge = u"ویژه"_s;
    shop.ReplaceLimitedOffers({limited}, Clock::UtcNow());

    const Outcome<bool> shown = Open(ContextualCard(), true);
    AwaitText(u"LimitedOfferPopup/buy"_s, u"000,49"_s);
    EXPECT_TRUE(BuyEnabled());
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/OfferItem_COIN/PreviousAmount"_s), u"300 سکه"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/OfferItem_COIN/amount"_s), u"500 سکه"_s);
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/originalPrice"_s), u"000,79 تومان"_s);
    // The figures fit together: from 79,000 down to 49,000 is 30,000 off, or 37.97 percent, shown
    // as 38.
    EXPECT_EQ(TextOf(u"LimitedOfferPopup/discount"_s), u"38% تخفیف"_s);
    // The opened offer is page 2 of 3. The weekend offer turns out to be page 3 below, which
    // leaves page 1 to the coin pack.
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
    // A limited offer has no action to lead back to, so its card carries no destination.
    EXPECT_FALSE(Find(u"LimitedOfferPopup/destination"_s));
    Screenshot(u"offer-popup-limited"_s);
    Tap(u"LimitedOfferPopup/nextOffer"_s);
    AwaitText(u"LimitedOfferPopup/offerPage"_s, u"پیشنهاد 1 از 3"_s);
}

TEST_F(LimitedOfferPopupTest, TheOfferCountOnTheCardsEdgeKeepsClearOfTheDiscountOfAnOfferWithoutABadge) {
    QList<LimitedOfferDto> limited{Offer(u"weekend"_s, 1), Offer(u"night"_s, 2)};
    for (LimitedOfferDto& offer : limited) {
        offer.shopPackageId = u"shop-"_s + offer.code;
        // Gives the card a discount chip to measure against, while the badge is left unset.
        offer.discountPercent = 40;
    }
    shop.ReplaceLimitedOffers(limited, Clock::UtcNow());
    Open(limited.first(), true);
    AwaitText(u"LimitedOfferPopup/offerPage"_s, u"پیشنهاد 1 از 2"_s);
    Reach(u"LimitedOfferPopup/discount"_s);
    // Maps to scene coordinates, because the two chips may have different parents and their own
    // positions could not be compared.
    const auto place = [this](const QString& path) {
        const QQuickItem* item = Find(path);
        return item->mapRectToScene(item->boundingRect());
    };
    // Chips a point apart read as one.
    EXPECT_GE(place(u"LimitedOfferPopup/discount"_s).top() - place(u"LimitedOfferPopup/offerPage"_s).bottom(), 4);
}

// The purchase is held in the store while the offer is taken from its list and its time runs out.
// Just the end of the purchase closes the popup, and the result's button then names the offer's
// destination.
TEST_F(LimitedOfferPopupTest, APurchaseHoldsThePopupOpenAndItsResultLeadsOnToTheDestination) {
    BuyWhileTheStoreHoldsIt();

    // Neither a new list nor the end of its time closes it while it is being bought.
    const Outcome<Done> read = Ran(offers.RefreshActiveAsync());
    http.Answer(u"{\"offers\":[],\"server_time\":\"2026-03-01T12:00:00Z\"}"_s);
    read.Get();
    // An hour is well past the end of the offer.
    Pass(std::chrono::hours(1));
    EXPECT_TRUE(Find(u"LimitedOfferPopup/card"_s));

    store.gate.Complete();
    // Verification is requested after the store has let the purchase go, so this answer has to
    // follow the gate.
    http.Answer(Verified(900));
    Await(u"PurchaseResultPopup/okay"_s);
    EXPECT_FALSE(Find(u"LimitedOfferPopup"_s));
    EXPECT_TRUE(TextOf(u"PurchaseResultPopup"_s).contains(u"ادامهٔ اقدام را خودت انتخاب کن."_s));
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/okay"_s), OfferCopy::DestinationLabel(u"energy"_s));
}

TEST_F(LimitedOfferPopupTest, AnOfferBeingBoughtStaysBusyWhereverItIsShownAgainWhileOtherOffersStayBuyable) {
    BuyWhileTheStoreHoldsIt();
    // Closing the popup does not end the purchase: the store still holds it, and the service keeps
    // the offer marked as being bought.
    Tap(u"LimitedOfferPopup/close"_s);
    AwaitGone(u"LimitedOfferPopup"_s);

    // The list comes again, and with it new cards.
    const Outcome<Done> read = Ran(offers.RefreshActiveAsync());
    // Both texts are passed in one call to arg, which fills the two places in a single pass, so a
    // percent sign followed by a digit inside the first JSON would not be taken for a place.
    http.Answer(u"{\"offers\":[%1,%2],\"server_time\":\"2026-03-01T12:00:00Z\"}"_s.arg(
        OfferJson(), OfferJson(u"A2"_s, u"coin_pack"_s)));
    read.Get();
    Open(ContextualCard());
    Await(u"LimitedOfferPopup/loading"_s);
    EXPECT_FALSE(BuyEnabled());
    // Goes past the disabled button to the card itself, which has to refuse as well. The count of
    // store purchases below stays at 1, the one already held.
    popups->GetPopup<LimitedOfferPopup>()->Card()->HandleBuy();

    // Stands alone outside any popup. It gets a price and a callback that records the press, so
    // the entry in happened proves that being busy belongs to the offer and not to buying as a
    // whole.
    LimitedOfferCard other;
    other.Setup(ContextualCard(u"A2"_s, u"coin_pack"_s), [this] { happened.append(u"buy other"_s); }, {});
    other.SetStorePrice(u"29,000 تومان"_s);
    other.HandleBuy();
    EXPECT_THAT(happened, ElementsAre(u"buy other"_s));
    EXPECT_EQ(store.calls.filter(u"purchase "_s).size(), 1);

    store.gate.Complete();
    // A failed verification also ends the purchase, so the loading sign goes and the offer is no
    // longer marked.
    http.Answer(u""_s, 500);
    AwaitGone(u"LimitedOfferPopup/loading"_s);
    EXPECT_FALSE(purchases.IsBuying(ContextualCard()));
}

TEST_F(LimitedOfferPopupTest, EveryEndOfAPurchaseLetsTheOfferBeBoughtAgain) {
    // Cancel and Fail end in the store, so no server answer is needed before Get. The result is
    // present but not a success.
    for (const StoreScript::Answer answer : {StoreScript::Answer::Cancel, StoreScript::Answer::Fail}) {
        store.purchase = answer;
        const Outcome<std::optional<IapPurchaseFlowResult>> bought = purchases.BuyAsync(Offer(u"pack"_s), {});
        EXPECT_FALSE(bought.Get()->IsSuccess());
        EXPECT_FALSE(purchases.IsBuying(Offer(u"pack"_s)));
    }
    store.purchase = StoreScript::Answer::Hold;
    const Outcome<std::optional<IapPurchaseFlowResult>> first = purchases.BuyAsync(Offer(u"pack"_s), {});
    EXPECT_TRUE(purchases.IsBuying(Offer(u"pack"_s)));
    // A second purchase of the same offer ends at once with an empty result, while the first goes
    // on undisturbed.
    EXPECT_FALSE(Outcome(purchases.BuyAsync(Offer(u"pack"_s), {})).Get());
    store.gate.Complete();
    http.Answer(Verified(10));
    EXPECT_TRUE(first.Get()->IsSuccess());
    EXPECT_FALSE(purchases.IsBuying(Offer(u"pack"_s)));
}

TEST_F(LimitedOfferPopupTest, HowAPurchaseFromThePopupEndsDecidesWhatFollowsIt) {
    struct Case {
        QString name;
        StoreScript::Answer store;
        /// The server's answer to the verification; none when the store did not take the money.
        QString verification;
        /// Empty when the popup stays open and nothing follows.
        QString message;
        // The destination's label appears after a verified purchase; otherwise the button just
        // confirms.
        QString button;
    };
    const QString pending =
        u"خرید ثبت شد و پس از تایید به حساب شما اعمال می‌شود.\nادامهٔ اقدام را خودت انتخاب کن."_s;
    const QList<Case> cases{
        {u"cancelled"_s, StoreScript::Answer::Cancel, {}, {}, {}},
        {u"failed"_s, StoreScript::Answer::Fail, {}, u"The store is unavailable."_s, u"باشه"_s},
        {u"paid, not verified"_s, StoreScript::Answer::Succeed, u""_s, pending, u"باشه"_s},
        {u"verified"_s, StoreScript::Answer::Succeed, Verified(900), u"خرید با موفقیت انجام شد!"_s,
         OfferCopy::DestinationLabel(u"energy"_s)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        // A pack of its own each time, as one that was paid for is gone for the run.
        const QString package = u"pack_"_s + QString::number(&test - cases.data());
        // The product id is P_ followed by the pack's code, so the first case sells P_pack_0.
        // Without this entry the store would have no price for the new pack and the wait for it
        // below would fail.
        store.products.append({.productId = u"P_"_s + package, .price = u"49,000 تومان"_s});
        Activate(package, package);
        store.purchase = test.store;
        Open(ContextualCard(package, package));
        AwaitText(u"LimitedOfferPopup/buy"_s, u"000,49"_s);
        Tap(u"LimitedOfferPopup/buy"_s);
        // A null verification means that no request is expected, so none is answered. One that is
        // empty but not null is answered with status 500, which stands for money taken without
        // confirmation.
        if (!test.verification.isNull()) {
            http.Answer(test.verification, test.verification.isEmpty() ? 500 : 200);
        }
        if (test.message.isEmpty()) {
            // Nothing new is due to appear after a cancelled purchase, so there is no item to wait
            // for; the events are run and the popup must still be usable.
            ProcessEvents();
            EXPECT_TRUE(BuyEnabled());
            EXPECT_FALSE(popups->IsPopupActive<PurchaseResultPopup>());
        } else {
            Await(u"PurchaseResultPopup/okay"_s);
            EXPECT_FALSE(popups->IsPopupActive<LimitedOfferPopup>());
            EXPECT_TRUE(TextOf(u"PurchaseResultPopup"_s).contains(test.message));
            EXPECT_EQ(TextOf(u"PurchaseResultPopup/okay"_s), test.button);
        }
        // The next case needs a clean screen. Closing is not immediate, hence the wait that
        // follows.
        popups->CloseAllPopups();
        Await(u"every popup closed"_s, [this] { return !popups->HasOpenPopups(); });
    }
}

TEST_F(LimitedOfferPopupTest, ThePopupClosesWhenItsOfferLeavesTheLists) {
    Activate();
    Open(ContextualCard());
    Await(u"LimitedOfferPopup/card"_s);
    // This pack belongs to another offer. The lists signal a change all the same, and the popup
    // has to check whether its own offer is still there before closing.
    offers.HidePurchased(u"elsewhere"_s);
    ProcessEvents();
    EXPECT_TRUE(popups->IsPopupActive<LimitedOfferPopup>());
    offers.HidePurchased(u"energy_pack"_s);
    AwaitGone(u"LimitedOfferPopup"_s);

    LimitedOfferDto limited = Offer(u"weekend"_s);
    limited.shopPackageId = u"shop-1"_s;
    shop.ReplaceLimitedOffers({limited, Offer(u"other"_s)}, Clock::UtcNow());
    Open(limited);
    Await(u"LimitedOfferPopup/card"_s);
    // The same check for the shop's list: dropping the other offer leaves the popup open, while
    // the replacement further down drops the shown one and closes it.
    shop.ReplaceLimitedOffers({limited}, Clock::UtcNow());
    ProcessEvents();
    EXPECT_TRUE(popups->IsPopupActive<LimitedOfferPopup>());
    shop.ReplaceLimitedOffers({Offer(u"other"_s)}, Clock::UtcNow());
    AwaitGone(u"LimitedOfferPopup"_s);
}

} // namespace
