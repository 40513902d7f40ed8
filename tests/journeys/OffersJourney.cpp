#include "journeys/HubJourney.h"

#include <QQuickWindow>

namespace {

class OffersJourney : public HubJourney {};

TEST_F(OffersJourney, TheHomeButtonOpensTheOfferEndingFirstAndTheShopSectionSellsWhatItShows) {
    LaunchToMenu();
    AwaitText(u"HomePage/LimitedOfferHomeView/label"_s, u"پیشنهادهای ویژه"_s);
    Screenshot(u"home-offers"_s);
    Pass(9min); // Two rounds played: the last result's strip shows too.
    Quit();
    LaunchToMenu();
    Await(u"lastResultStrip"_s);
    Screenshot(u"home-offers-result"_s);
    Window().resize(384, 860);
    Screenshot(u"home-offers-860"_s);
    Window().resize(384, 680);

    Tap(u"HomePage/LimitedOfferHomeView"_s);
    Await(u"LimitedOfferPopup/buy"_s);
    Screenshot(u"home-offers-popup"_s);
    Tap(u"LimitedOfferPopup/close"_s);
    AwaitGone(u"LimitedOfferPopup"_s);

    Tap(u"navShop"_s);
    Await(u"ShopPage/offersSlot/offer1"_s);
    Screenshot(u"shop-offers"_s);
    Window().resize(384, 860);
    Screenshot(u"shop-offers-860"_s);
}

} // namespace
