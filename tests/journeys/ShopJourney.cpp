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
    ExpectCoins(600);
    EXPECT_EQ(server.Count(u"POST"_s, u"/iap/verify"_s), 1);
}

TEST_F(ShopJourney, PaysOnceForADoubleTapOnAPackPaidInCoins) {
    Wallet().coins = 1000;
    OpenShop();
    AwaitCardIn(u"ShopPage/cashPacks/pack2"_s);
    DoubleTap(u"ShopPage/cashPacks/pack2/buy"_s);
    ExpectCoins(700);
    EXPECT_EQ(server.Count(u"POST"_s, u"/cash_for_coins/purchase"_s), 1);
    EXPECT_TRUE(Await(u"ShopPage/cashPacks/pack2/buy"_s).isEnabled());
}

} // namespace
