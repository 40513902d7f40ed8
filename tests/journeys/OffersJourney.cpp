#include "journeys/HubJourney.h"

#include <QQuickWindow>

namespace {

class OffersJourney : public HubJourney {};

TEST_F(OffersJourney, TheHomeButtonOpensTheOfferEndingFirstAndAnOfferBoughtInTheShopLeavesBoth) {
    LaunchToMenu();
    AwaitText(u"HomePage/LimitedOfferHomeView/label"_s, u"پیشنهادهای ویژه"_s);
    Screenshot(u"home-offers"_s);
    Pass(9min); // Two rounds played: the last result's strip shows too.
    Quit();
    LaunchToMenu();
    Await(u"lastResultStrip"_s);
    Screenshot(u"home-offers-result"_s);
    const int height = Window().height();
    Window().resize(384, 860);
    Screenshot(u"home-offers-860"_s);
    Window().resize(384, height);

    Tap(u"HomePage/LimitedOfferHomeView"_s);
    Await(u"LimitedOfferPopup/buy"_s);
    Screenshot(u"home-offers-popup"_s);
    // The assistant speaks of each offer and of the time left for it, the shop's limited offers as well.
    const auto advice = [this] { return Find(u"LimitedOfferPopup/assistant"_s)->property("message").toString(); };
    for (int step = 0; step < 2; ++step) {
        const QString page = TextOf(u"LimitedOfferPopup/offerPage"_s);
        Tap(u"LimitedOfferPopup/nextOffer"_s);
        Await(u"the next offer"_s,
              [&] { return Find(u"LimitedOfferPopup/buy"_s) && TextOf(u"LimitedOfferPopup/offerPage"_s) != page; });
        EXPECT_TRUE(advice().startsWith(u"مربی!"_s) && advice().contains(u"فرصت داری"_s)) << advice().toStdString();
    }
    Tap(u"LimitedOfferPopup/close"_s);
    AwaitGone(u"LimitedOfferPopup"_s);

    Tap(u"navShop"_s);
    Await(u"ShopPage/offersSlot/offer1"_s);
    Screenshot(u"shop-offers"_s);
    Window().resize(384, 860);
    Screenshot(u"shop-offers-860"_s);

    // Bought here, it leaves the shop and the home page alike.
    QStringList names;
    for (int card = 0; Find(u"ShopPage/offersSlot/offer%1"_s.arg(card)); ++card) {
        names.append(TextOf(u"ShopPage/offersSlot/offer%1/name"_s.arg(card)));
    }
    // One of the shop's own, whose result leads nowhere else.
    const auto night = names.indexOf(u"پیشنهاد شبانه"_s);
    ASSERT_GE(night, 0);
    const QString card = u"ShopPage/offersSlot/offer%1"_s.arg(night);
    AwaitText(card + u"/buy"_s, u"ریال"_s);
    Tap(card + u"/buy"_s);
    Tap(u"storePay"_s);
    AwaitText(u"PurchaseResultPopup"_s, u"خرید با موفقیت انجام شد!"_s);
    Tap(u"PurchaseResultPopup/okay"_s);
    AwaitGone(u"ShopPage/offersSlot/offer%1"_s.arg(names.size() - 1));
    for (int other = 0; other < names.size() - 1; ++other) {
        EXPECT_NE(TextOf(u"ShopPage/offersSlot/offer%1/name"_s.arg(other)), names.at(night));
    }
    Tap(u"navHome"_s);
    AwaitText(u"HomePage/LimitedOfferHomeView/label"_s, names.size() > 2 ? u"پیشنهادهای ویژه"_s : u"پیشنهاد ویژه"_s);
    EXPECT_EQ(server.Count(u"POST"_s, u"/iap/verify"_s), 1);
}

} // namespace
