/*
 * Buys from the transfer market through its page and checks both the screen and the development
 * server's state and request counts. The fixture fills the wallet before the game starts, and
 * OpenMarket launches the game and waits for the first card. A journey that must change the
 * server's market beforehand does so first and launches the game itself.
 */
#include "devserver/market/MarketSeed.h"
#include "foundation/http/HttpManager.h"
#include "journeys/HubJourney.h"
#include "platform/device/Application.h"

#include <QQuickWindow>

namespace {

const QString Market = u"TransferMarketPage/"_s;

class MarketJourney : public HubJourney {
protected:
    MarketJourney() {
        Wallet().cash = 1'000'000'000'000;
        Wallet().coins = 1000;
    }

    void OpenMarket() {
        LaunchToMenu();
        Tap(u"navMarket"_s);
        Await(Market + u"card"_s);
    }

    int SquadSize() { return static_cast<int>(Club().squad.size()); }
};

TEST_F(MarketJourney, APlayerBoughtAtOnceIsInTheLineupEditor) {
    OpenMarket();
    AwaitPictures();
    Screenshot(u"market"_s);
    Window().resize(384, 860);
    Screenshot(u"market-860"_s);

    // Size and name are read before the purchase, since the card need not show the same footballer
    // afterwards.
    const int squad = SquadSize();
    const QString name = TextOf(Market + u"card#0/name"_s);
    Tap(Market + u"card#0/instantBuy"_s);
    AwaitText(u"TransferCompletePopup/name"_s, name);
    AwaitPictures();
    Screenshot(u"market-transfer-complete"_s);
    Tap(u"TransferCompletePopup/toLineup"_s);
    AwaitGone(u"TransferCompletePopup"_s);
    EXPECT_EQ(SquadSize(), squad + 1);

    Tap(u"navTeam"_s);
    Tap(u"TeamManagementPage/formation"_s);
    const QString bench = u"ChangeFormationAndArrangementPopup/bench"_s;
    Await(bench);
    // He joins at the end of the bench, which starts on the right.
    for (int drag = 0; drag < 8 && !TextOf(bench).contains(name); ++drag) {
        Drag(bench, {150, 0});
    }
    EXPECT_TRUE(TextOf(bench).contains(name)) << TextOf(bench).toStdString();
}

TEST_F(MarketJourney, ADoubleTapOnInstantBuyPaysOnce) {
    OpenMarket();
    const int squad = SquadSize();
    DoubleTap(Market + u"card#0/instantBuy"_s);
    Await(u"TransferCompletePopup"_s);
    // The squad alone would not reveal a second request that the server had turned down, so the
    // requests are counted too.
    EXPECT_EQ(server.Count(u"POST"_s, u"/market/buy/"_s), 1);
    EXPECT_EQ(SquadSize(), squad + 1);
}

TEST_F(MarketJourney, SpecialOffersThatCameWhileTheGameWasInTheBackgroundAreAnnouncedOnItsReturnOncePerLaunch) {
    devserver::Market& market = devserver::SeedMarket(server, Coach());
    // Taken before the loop below strips the offers: the list detaches when it is changed, so this
    // copy keeps its campaigns and discounts.
    const QList<devserver::Listing> stocked = market.buyList;
    for (devserver::Listing& listing : market.buyList) {
        listing.campaignId.clear();
        listing.discountPercent = 0;
    }
    LaunchToMenu();
    EXPECT_EQ(Find(u"MarketOffersPopup"_s), nullptr);

    market.buyList = stocked;
    const auto toTheBackgroundAndBack = [this] {
        // Each change of the window is awaited before the next, or the game might never notice
        // that it had been away.
        Window().showMinimized();
        Await(u"the background"_s, [] { return Application::Instance()->IsInBackground(); });
        Window().showNormal();
        Await(u"the foreground"_s, [] { return !Application::Instance()->IsInBackground(); });
    };
    toTheBackgroundAndBack();
    Tap(u"MarketOffersPopup/close"_s);
    AwaitGone(u"MarketOffersPopup"_s);

    toTheBackgroundAndBack();
    // A missing popup proves something only after the third read has been made and answered.
    // Checked sooner, it would pass while the game still lacked the list.
    Await(u"the list read again"_s, [this] { return server.Count(u"GET"_s, u"/market/buy-list"_s) == 3; });
    Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
    EXPECT_EQ(Find(u"MarketOffersPopup"_s), nullptr);
}

} // namespace
