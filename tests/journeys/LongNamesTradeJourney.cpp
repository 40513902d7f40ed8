/*
 * Pictures the transfer market, the shop and the limited offers with prices in the billions and
 * countdowns of weeks. The market is seeded on the server before the launch, including sales that
 * were settled in the coach's absence and a listing of his own with offers on it. The tests then
 * bid, buy and redeem through the screens. They treat the start-up popups differently: one
 * pictures the market's offers as they open, others rely on the offer that an injured squad brings
 * with the menu.
 */
#include "devserver/market/MarketSeed.h"
#include "devserver/market/Trading.h"
#include "devserver/offers/OfferSeed.h"
#include "journeys/LongNames.h"

using testing::IsEmpty;

namespace {

const QString Market = u"TransferMarketPage/"_s;

/// A market of the coach's club whose prices run to billions and whose listings end weeks from now, those that take
/// offers first, and that tells of a dozen sales and bids settled while the coach was away.
devserver::Market& SeedMarketAfterAnAbsence(devserver::DevServer& server, const devserver::Coach& coach) {
    devserver::Market& market = devserver::SeedMarket(server, coach);
    const QDateTime now = server.Now();
    // Puts the market's own refresh just behind the end of the listings, which run out one second
    // earlier.
    market.refreshAt = now.addDays(40);
    for (devserver::Listing& listing : market.buyList) {
        listing.footballer.name += u" سیدحسینی‌نژاد"_s;
        // A second short of 40 days leaves 39 days, 23 hours, 59 minutes and 59 seconds, a long
        // value in every unit. A listing without an end keeps having none.
        listing.expiresAt = listing.expiresAt.isValid() ? now.addDays(40).addSecs(-1) : listing.expiresAt;
        // The three prices grow by the same factor, so they keep their proportions: 2,500,000
        // becomes 2,500,000,000.
        listing.price *= 1000;
        listing.minOffer *= 1000;
        listing.displayPrice *= 1000;
        // Rival bids are not multiplied with the prices; they stay on superstars and are cleared
        // on the other listings.
        listing.rivalBid = listing.isSuperstar ? listing.rivalBid : 0;
    }
    // Brings the listings that a coach can bid on to the front, so that card#0 has an offer
    // button. The order within both groups is kept.
    std::ranges::stable_partition(market.buyList, [](const devserver::Listing& listing) {
        return listing.takesOffers && !listing.isSystem && !listing.isSuperstar;
    });
    const QStringList kinds{devserver::ListingSold, devserver::OfferWon, devserver::OfferRejected,
                            devserver::ListingExpired};
    // Twelve updates over four kinds show each kind three times, a week apart: update 5 is an
    // OfferWon from 35 days ago, and the oldest lies 77 days back.
    for (int update = 0; update < 12; ++update) {
        market.updates.append(
            {.kind = kinds.at(update % kinds.size()),
             .listingId = market.NextId(u"sale"),
             .playerName = u"عبدالرحمان سیدحسینی‌نژاد تبریزی‌زاده %1"_s.arg(update),
             .amount = 987'654'321'987,
             .fee = 98'765'432'198,
             .credit = 888'888'889'789,
             .occurredAt = now.addDays(-update * 7)});
    }
    return market;
}

TEST_F(LongNamesJourney, TheMarketShowsLongNamesBigPricesAndAMonthsNews) {
    SeedClubToTheLimits();
    devserver::Market& market = SeedMarketAfterAnAbsence(server, Coach());
    // The first player after the starters, so that the listing does not take anyone out of the
    // line-up.
    const devserver::Footballer reserve = Club().squad[devserver::Team::Starters];
    devserver::Sale sale{market.NextId(u"sale"), reserve.id, 9'876'543'210, 4'938'271'605, server.Now().addDays(29)};
    // The offers are half and three quarters of the 9,876,543,210 asked. Both end after 28 days, a
    // day before the sale's own date.
    for (const qint64 amount : {4'938'271'605, 7'407'407'407}) {
        sale.offers.append({market.NextId(u"offer"), amount, server.Now().addSecs(-60), server.Now().addDays(28)});
    }
    // Added once its offers are in, because the list takes a copy and later changes to the local
    // sale would not reach it.
    market.sales.append(sale);
    // The injured would bring the clinic's offer over the market.
    devserver::RefusePresentations(server, Coach(), 100);
    // Not LaunchToMenu, which would close the market's offers before their picture.
    Launch();
    Await(u"MarketOffersPopup/close"_s);
    Picture(u"market-offers"_s);
    Tap(u"MarketOffersPopup/close"_s);
    AwaitGone(u"MarketOffersPopup"_s);
    Tap(u"navMarket"_s);
    Await(u"MarketUpdatesPopup/okay"_s);
    Picture(u"market-updates"_s);
    Tap(u"MarketUpdatesPopup/okay"_s);
    AwaitGone(u"MarketUpdatesPopup"_s);

    Await(Market + u"card"_s);
    Picture(u"market"_s);
    Tap(Market + u"help"_s);
    Picture(u"market-help"_s);
    Tap(u"TransferMarketHelpPopup/close"_s);
    Tap(Market + u"card#0/offer"_s);
    Await(u"BidSheetPopup/submit"_s);
    Picture(u"market-bid-sheet"_s);
    Tap(u"BidSheetPopup/submit"_s);
    AwaitGone(u"BidSheetPopup"_s);
    // The withdraw control shows that the bid has been taken.
    Await(Market + u"myOffer/withdraw"_s);
    Picture(u"market-own-bid"_s);

    Tap(Market + u"tab1"_s);
    Await(Market + u"listing/accept"_s);
    Picture(u"market-sell"_s);
    ScrollToward(Market + u"sell"_s);
    Tap(Market + u"sell"_s);
    Await(u"SellSheetPopup/list"_s);
    Picture(u"market-sell-sheet"_s);
    Tap(u"SellSheetPopup/close"_s);
    AwaitGone(u"SellSheetPopup"_s);

    Tap(Market + u"tab0"_s);
    // The first card now carries the coach's own bid, so the instant purchase uses the second.
    Tap(Market + u"card#1/instantBuy"_s);
    Await(u"TransferCompletePopup/toLineup"_s);
    Picture(u"market-transfer-complete"_s);
    Tap(u"TransferCompletePopup/continue"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LongNamesJourney, TheShopShowsBigAmountsAndLongCountdowns) {
    SeedClub();
    Wallet() = {.coins = 2'345'678'901, .cash = 9'876'543'210'987};
    // The next spin is 26 days, 23 hours, 59 minutes and 59 seconds away, so the wheel below is
    // opened for its countdown and closed without a spin.
    server.State().shoppers[Coach().id].nextSpin = server.Now().addDays(27).addSecs(-1);
    LaunchToMenu();
    Tap(u"navShop"_s);
    Await(u"ShopPage/coinPacks/pack0"_s);
    Picture(u"shop"_s);
    ScrollToward(u"ShopPage/coinPacks/pack0"_s);
    Picture(u"shop-packs"_s);
    Tap(u"ShopPage/coinPacks/pack0/buy"_s);
    Await(u"storePay"_s);
    Picture(u"shop-store-sheet"_s);
    Tap(u"storePay"_s);
    Await(u"PurchaseResultPopup/okay"_s);
    Picture(u"shop-purchased"_s);
    Tap(u"PurchaseResultPopup/okay"_s);

    Reach(u"ShopPage/giftCode"_s);
    Picture(u"shop-free-rewards"_s);
    Type(u"ShopPage/giftCode/code"_s, u"KICKVALE-WELCOME"_s);
    Tap(u"ShopPage/giftCode/redeem"_s);
    // A redeemed code reports through the same popup as a purchase; the earlier one was closed by
    // its okay button.
    Await(u"PurchaseResultPopup/okay"_s);
    Picture(u"shop-gift"_s);
    Tap(u"PurchaseResultPopup/okay"_s);
    Tap(u"ShopPage/luckyWheel/open"_s);
    Await(u"LuckyWheelPopup/spin"_s);
    Picture(u"lucky-wheel"_s);
    Tap(u"LuckyWheelPopup/close"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LongNamesJourney, TheOffersShowLongNamesAndBigAmounts) {
    SeedClubToTheLimits();
    LaunchToMenu();
    // Presentations are not refused here, so the injured squad brings this offer and LaunchToMenu
    // leaves it open.
    Await(u"LimitedOfferPopup/buy"_s);
    Picture(u"offer-situation"_s);
    // The offer opened from the home page uses the same popup, so this one must be gone first, or
    // the later wait would find it instead.
    CloseSituationsOffer();
    Await(u"HomePage/LimitedOfferHomeView"_s);
    Picture(u"home-offers"_s);
    Tap(u"HomePage/LimitedOfferHomeView"_s);
    Await(u"LimitedOfferPopup/buy"_s);
    Picture(u"offer"_s);
    Tap(u"LimitedOfferPopup/close"_s);
    AwaitGone(u"LimitedOfferPopup"_s);
    Tap(u"navShop"_s);
    Await(u"ShopPage/offersSlot/offer1"_s);
    Picture(u"shop-offers"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LongNamesJourney, AShortfallShowsItsAlertAndItsOffer) {
    SeedClubToTheLimits();
    // Comes after the seeding, which fills the wallet with billions.
    Wallet().coins = 5;
    LaunchToMenu();
    // With the situation's offer out of the way, the LimitedOfferPopup awaited at the end can only
    // be a new one.
    CloseSituationsOffer();
    Tap(u"navTeam"_s);
    Tap(u"TeamManagementPage/training"_s);
    Tap(u"TeamTrainingPopup/goalkeeper/start"_s);
    Tap(u"TrainingPlayerPickerPopup/player0"_s);
    // Starting the training works with 5 coins, but finishing it at once costs more. That brings
    // the alert, and its okay button leads to the offer.
    Tap(u"TeamTrainingPopup/goalkeeper/instantFinish"_s);
    Await(u"AlertPopup/okay"_s);
    Picture(u"shortfall-alert"_s);
    Tap(u"AlertPopup/okay"_s);
    Await(u"LimitedOfferPopup/buy"_s);
    Picture(u"offer-shortfall"_s);
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
