/*
 * Drives the shop page against the dev server: a coin pack bought in the store's sheet, a pack
 * paid for in coins, and a reward for a watched video. Each test compares the coins on screen with
 * the number of POST requests, so a payment or claim that is lost or sent twice shows up in one or
 * the other.
 */
#include "journeys/HubJourney.h"

#include <QQuickWindow>

namespace {

class ShopJourney : public HubJourney {
protected:
    void OpenShop() {
        LaunchToMenu();
        Tap(u"navShop"_s);
        Await(u"ShopPage/coinPacks/pack0"_s);
    }

    /// A card is there to be tapped once it has scaled in.
    void AwaitCardIn(const QString& card) {
        ScrollToward(card);
        // Find gives nothing until the card is made, so that is tested before its scale.
        Await(card + u" to scale in"_s, [&] { return Find(card) && Find(card)->scale() == 1; });
    }
};

TEST_F(ShopJourney, BuysACoinPackInTheStoresSheetAndTheHeaderFollows) {
    OpenShop();
    AwaitCardIn(u"ShopPage/coinPacks/pack0"_s);
    Screenshot(u"shop"_s);
    Window().resize(384, 860);
    Screenshot(u"shop-860"_s);
    Tap(u"ShopPage/coinPacks/pack0/buy"_s);
    Await(u"storePay"_s);
    Screenshot(u"shop-store-sheet"_s);
    Tap(u"storePay"_s);
    AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
    EXPECT_EQ(TextOf(u"PurchaseResultPopup/detail"_s), u"500 سکه"_s);
    Tap(u"PurchaseResultPopup/okay"_s);
    // The pack brings 500, so 600 means that the coach had 100 before.
    ExpectCoins(600);
    EXPECT_EQ(server.Count(u"POST"_s, u"/iap/verify"_s), 1);
}

TEST_F(ShopJourney, PaysOnceForADoubleTapOnAPackPaidInCoins) {
    Wallet().coins = 1000;
    OpenShop();
    AwaitCardIn(u"ShopPage/cashPacks/pack2"_s);
    DoubleTap(u"ShopPage/cashPacks/pack2/buy"_s);
    // One charge takes 1000 to 700; a second would leave 400.
    ExpectCoins(700);
    EXPECT_EQ(server.Count(u"POST"_s, u"/cash_for_coins/purchase"_s), 1);
    EXPECT_TRUE(Await(u"ShopPage/cashPacks/pack2/buy"_s).isEnabled());
}

TEST_F(ShopJourney, ClaimsTheDailyRewardAfterAVideoAndNothingForOneClosedEarly) {
    OpenShop();
    Reach(u"ShopPage/giftCode"_s);
    Screenshot(u"shop-free-rewards"_s);
    Window().resize(384, 860);
    Screenshot(u"shop-free-rewards-860"_s);

    Tap(u"ShopPage/freeReward/claim"_s);
    // The ad is closed as soon as its button appears, so no reward may be asked for.
    Tap(u"closeAd"_s);
    AwaitText(u"AlertPopup"_s, u"باید ویدیو را تا انتها تماشا کنید"_s);
    Tap(u"AlertPopup/okay"_s);
    EXPECT_EQ(server.Count(u"POST"_s, u"/daily-reward/claim"_s), 0);

    Tap(u"ShopPage/freeReward/claim"_s);
    // The ad must be up before the 15 seconds pass, or they would not count towards watching it.
    Await(u"closeAd"_s);
    Pass(15s);
    AwaitText(u"AlertPopup"_s, u"با موفقیت دریافت شد"_s);
    Tap(u"AlertPopup/okay"_s);
    ExpectCoins(200);
    EXPECT_FALSE(Find(u"ShopPage/freeReward/claim"_s)->isEnabled());
    EXPECT_EQ(server.Count(u"POST"_s, u"/daily-reward/claim"_s), 1);
    Screenshot(u"shop-free-rewards-claimed"_s);
}

} // namespace
