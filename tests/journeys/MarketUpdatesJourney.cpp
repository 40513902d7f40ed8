/*
 * Follows a listing that sells while the game is shut, from the sell sheet to the notice on the
 * coach's return. The offer is raised on the server, the game quits and an hour passes before it
 * is launched again. Closing the notice must acknowledge it on the server, so that a later visit
 * stays silent.
 */
#include "foundation/http/HttpManager.h"
#include "journeys/HubJourney.h"
#include "journeys/MarketSteps.h"

#include <QQuickWindow>

namespace {

const QString Market = u"TransferMarketPage/"_s;
const QString Updates = u"MarketUpdatesPopup/"_s;

class MarketUpdatesJourney : public HubJourney {
protected:
    devserver::Market& ClubMarket() { return server.State().markets[Club().id]; }
};

TEST_F(MarketUpdatesJourney, AListingThatSoldWhileTheCoachWasAwayIsToldOnceAndSeen) {
    LaunchToMenu();
    Tap(u"navMarket"_s);
    const QString name = ListAPlayerAtTheLowestAsk(*this);
    ASSERT_EQ(ClubMarket().sales.size(), 1);
    // A club of the league meets the ask.
    devserver::Sale& sale = ClubMarket().sales[0];
    ASSERT_FALSE(sale.offers.isEmpty());
    // With an ask of 400, the first offer becomes 400 as well. The assertion above keeps the index
    // valid.
    sale.offers[0].amount = sale.ask;
    const int squadSize = static_cast<int>(Club().squad.size());
    const qint64 cash = Wallet().cash;
    Quit();

    Pass(1h);
    LaunchToMenu();
    Tap(u"navMarket"_s);
    AwaitText(Updates + u"updates"_s, u"«%1» به قیمت "_s.arg(name));
    EXPECT_NE(Find(u"navMarket/badge"_s), nullptr);
    EXPECT_TRUE(TextOf(Updates + u"updates"_s).contains(u"فروخته شد (کارمزد "_s));
    EXPECT_EQ(static_cast<int>(Club().squad.size()), squadSize - 1);
    // The fee comes off the price, so only a gain is expected here, not the full ask.
    EXPECT_GT(Wallet().cash, cash);
    Screenshot(u"market-sold-while-away"_s);
    Window().resize(384, 860);
    Screenshot(u"market-sold-while-away-860"_s);

    Tap(Updates + u"okay"_s);
    AwaitGone(u"MarketUpdatesPopup"_s);
    // The popup can be gone before the server has the acknowledgement, so the server's own list is
    // awaited.
    Await(u"the acknowledgement"_s, [this] { return ClubMarket().updates.isEmpty(); });
    EXPECT_EQ(server.Count(u"POST"_s, u"/market/updates/ack"_s), 1);
    EXPECT_EQ(Find(u"navMarket/badge"_s), nullptr);

    // Seen once: the next visit tells nothing more.
    Tap(u"navHome"_s);
    Tap(u"navMarket"_s);
    // The second read has to be made and answered first; until then a missing popup would prove
    // nothing.
    Await(u"the feed"_s, [this] { return server.Count(u"GET"_s, u"/market/updates"_s) == 2; });
    Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
    EXPECT_EQ(Find(u"MarketUpdatesPopup"_s), nullptr);
}

} // namespace
