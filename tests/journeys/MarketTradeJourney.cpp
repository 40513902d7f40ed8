/*
 * Trades on the market as a coach would and compares the page, the header and the wallet with the
 * development server's state. The fixture arranges the server's buy list before the game starts,
 * so that the first cards take bids and outcomes depend only on what a journey sets. Helpers open
 * the market, bid and wait until no request is under way. The journeys then alter rival bids or
 * offers directly on the server and move the clock to let them take effect.
 */
#include "devserver/market/MarketSeed.h"
#include "devserver/market/Trading.h"
#include "foundation/http/HttpManager.h"
#include "foundation/text/CashTextGenerator.h"
#include "journeys/HubJourney.h"
#include "ui/menu/MenuManager.h"

#include <QQuickItem>

namespace {

using devserver::Listing;

const QString Market = u"TransferMarketPage/"_s;
const QString Sheet = u"BidSheetPopup/"_s;

/// A coach with a club, money in both currencies and a buy list on which no other club has bid yet and nothing ends
/// while the journey runs. The listings of other clubs, which take bids, come first.
class MarketTradeJourney : public HubJourney {
protected:
    MarketTradeJourney() {
        Wallet().cash = 1'000'000'000'000;
        Wallet().coins = 1000;
        devserver::Market& market = devserver::SeedMarket(server, Coach());
        // An hour ahead, while the journeys here let only minutes pass.
        const QDateTime later = server.Now().addSecs(3600);
        market.refreshAt = later;
        for (Listing& listing : market.buyList) {
            // A listing without an end stays without one; only valid times are moved.
            listing.expiresAt = listing.expiresAt.isValid() ? later : listing.expiresAt;
            listing.rivalBid = listing.isSuperstar ? listing.rivalBid : 0;
        }
        // Keeps the seeded order within each group, so that card#0 and card#1 can be bid on.
        std::ranges::stable_partition(market.buyList, [](const Listing& listing) {
            return listing.takesOffers && !listing.isSystem && !listing.isSuperstar;
        });
    }

    devserver::Market& TheMarket() { return server.State().markets[Club().id]; }

    void Navigate(const QString& button) {
        Tap(button);
        // A tap during the animation could miss a page that is still moving.
        Await(u"the pager to rest"_s, [] { return !MenuManager::Instance()->IsAnimating(); });
    }

    void OpenMarket() {
        Navigate(u"navMarket"_s);
        Await(Market + u"card"_s);
        Settle();
    }

    /// Leaves the page and comes back, which reads the market again.
    void ReopenMarket() {
        Navigate(u"navHome"_s);
        OpenMarket();
    }

    void Settle() {
        Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
    }

    // Finds the server's listing by the name that the card shows; an empty or unknown name gives
    // null. The pointer leads into the buy list, so it must not be kept once the list is changed
    // or renewed.
    Listing* ListingOn(const QString& card) {
        const QString name = TextOf(card + u"/name"_s);
        for (Listing& listing : TheMarket().buyList) {
            if (!name.isEmpty() && listing.footballer.name == name) {
                return &listing;
            }
        }
        return nullptr;
    }

    /// Bids the lowest that the sheet offers, and answers the listing's id.
    QString Bid(const QString& card) {
        // The id is read before bidding, because the card's place may belong to another listing
        // afterwards.
        const QString listingId = ListingOn(card)->id;
        Tap(card + u"/offer"_s);
        Tap(Sheet + u"submit"_s);
        AwaitGone(u"BidSheetPopup"_s);
        Settle();
        return listingId;
    }

    // Adds up the club's bids on one listing, and gives 0 when there is none, as after a
    // withdrawal.
    qint64 HeldFor(const QString& listingId) {
        qint64 held = 0;
        for (const devserver::Bid& bid : TheMarket().bids) {
            held += bid.listingId == listingId ? bid.amount : 0;
        }
        return held;
    }

    void ExpectHeaderBalances() {
        Await(u"the header's balances"_s, [&] {
            return TextOf(u"header/coins"_s) == QString::number(Wallet().coins) &&
                   TextOf(u"header/cash"_s) == CashTextGenerator::CashToText(Wallet().cash);
        });
    }

    int SquadSize() { return static_cast<int>(Club().squad.size()); }
};

TEST_F(MarketTradeJourney, BidsAreWithdrawnAnsweredAtOnceWonAndOutbidAndTheListIsRenewedForPay) {
    LaunchToMenu();
    OpenMarket();
    const qint64 cashAtFirst = Wallet().cash;
    const int squad = SquadSize();

    const QString withdrawn = Bid(Market + u"card#0"_s);
    // The bid's cash leaves the wallet at once, and the withdrawal below must bring all of it
    // back.
    EXPECT_EQ(Wallet().cash, cashAtFirst - HeldFor(withdrawn));
    ExpectHeaderBalances();
    Screenshot(u"market-own-bid"_s);
    Tap(Market + u"myOffer/withdraw"_s);
    AwaitGone(Market + u"myOffer"_s);
    EXPECT_EQ(Wallet().cash, cashAtFirst);
    ExpectHeaderBalances();

    // Its club answers a bid at once for coins, and takes it, as nobody else has bid.
    const QString answered = Bid(Market + u"card#0"_s);
    devserver::FindById(TheMarket().buyList, answered)->rivalBid = 0;
    DoubleTap(Market + u"myOffer/instantAnswer"_s);
    Await(u"TransferCompletePopup"_s);
    Tap(u"TransferCompletePopup/continue"_s);
    EXPECT_EQ(server.Count(u"POST"_s, u"/instant-answer"_s), 1);
    // One answer costs 10 of the 1000 coins; a second tap that was charged would leave 980.
    EXPECT_EQ(Wallet().coins, 990);
    EXPECT_EQ(SquadSize(), squad + 1);
    ExpectHeaderBalances();

    // Two bids wait for the clock, and another club outbids the second.
    ReopenMarket();
    const QString won = Bid(Market + u"card#0"_s);
    Listing& wanted = *devserver::FindById(TheMarket().buyList, won);
    wanted.rivalBid = 0;
    wanted.isSystem = true; // Its club never lets a bid lapse unanswered.
    const QString outbid = Bid(Market + u"card#1"_s);
    const qint64 outbidAmount = HeldFor(outbid);
    // Now above the coach's own bid, so this one is lost when the clock moves on.
    devserver::FindById(TheMarket().buyList, outbid)->rivalBid = outbidAmount + 10'000'000;
    ReopenMarket();
    EXPECT_EQ(FindAll(Market + u"myOffer"_s).size(), 2);
    ExpectHeaderBalances();
    const qint64 cashWhileWaiting = Wallet().cash;

    Pass(3min);
    ReopenMarket();
    // The feed tells of the bid won and the bid outbid meanwhile.
    Tap(u"MarketUpdatesPopup/okay"_s);
    AwaitGone(u"MarketUpdatesPopup"_s);
    AwaitGone(Market + u"myOffer"_s);
    EXPECT_EQ(SquadSize(), squad + 2);
    // The bid won was already paid when it was made, so only the lost one changes the wallet. With
    // 100 left and bids of 30 and 20 held, losing the second leaves 120.
    EXPECT_EQ(Wallet().cash, cashWhileWaiting + outbidAmount);
    ExpectHeaderBalances();

    const QString firstCard = TextOf(Market + u"card#0/name"_s);
    DoubleTap(Market + u"refresh"_s);
    Await(u"a new buy list"_s, [&] { return TextOf(Market + u"card#0/name"_s) != firstCard; });
    EXPECT_EQ(server.Count(u"POST"_s, u"/buy-list/refresh"_s), 1);
    // Renewing the list takes 20 of the 990 coins, once in spite of the double tap.
    EXPECT_EQ(Wallet().coins, 970);
    ExpectHeaderBalances();
}

TEST_F(MarketTradeJourney, AWalletTooShortIsToldInAnAlert) {
    // Replaces the fixture's riches before the launch, so that the first card costs more than the
    // coach has.
    Wallet().cash = 1'000'000;
    LaunchToMenu();
    OpenMarket();
    Tap(Market + u"card#0/instantBuy"_s);
    AwaitText(u"AlertPopup"_s, u"موجودی کافی نیست"_s);
    EXPECT_EQ(TextOf(u"AlertPopup/okay"_s), u"باشه"_s);
    Screenshot(u"market-shortfall"_s);
    Tap(u"AlertPopup/okay"_s);
    AwaitGone(u"AlertPopup"_s);
    EXPECT_EQ(Wallet().cash, 1'000'000);
    ExpectHeaderBalances();
}

TEST_F(MarketTradeJourney, OffersAreDeclinedAndAcceptedAndAListingSellsWhileTheCoachIsAway) {
    devserver::Market& market = TheMarket();
    // The first footballer after the starters. He is copied because he leaves the squad below,
    // while his id and name are needed to the end.
    const devserver::Footballer reserve = Club().squad[devserver::Team::Starters];
    const qint64 ask = 2 * devserver::FormulaPrice(reserve.power, reserve.age);
    devserver::Sale sale{market.NextId(u"sale"), reserve.id, ask, ask / 2, server.Now().addSecs(12 * 3600)};
    // With an ask of 400 the offers are 200 and 300. Declining removes the 300, so the sale below
    // brings 200 less the fee.
    for (const qint64 amount : {ask / 2, ask * 3 / 4}) {
        sale.offers.append({market.NextId(u"offer"), amount, server.Now().addSecs(-60), server.Now().addSecs(3600)});
    }
    // The list takes a copy, so the offers have to be complete by now.
    market.sales.append(sale);
    LaunchToMenu();
    OpenMarket();
    Tap(Market + u"tab1"_s);
    Await(Market + u"listing/accept"_s);
    Screenshot(u"market-sell"_s);

    // The highest offer is turned down, and the next is taken.
    Tap(Market + u"listing/decline"_s);
    Await(u"the next offer"_s, [&] { return market.sales.first().offers.size() == 1; });
    const qint64 cashBeforeSale = Wallet().cash;
    Tap(Market + u"listing/accept"_s);
    AwaitGone(Market + u"listing"_s);
    EXPECT_EQ(Wallet().cash, cashBeforeSale + ask / 2 - devserver::FeeOf(ask / 2));
    EXPECT_EQ(Club().PlaceOf(reserve.id), -1);
    ExpectHeaderBalances();

    // Listed at the lowest ask, he goes to the first club that bids while the coach is away.
    const int squad = SquadSize();
    ScrollToward(Market + u"sell"_s);
    Tap(Market + u"sell"_s);
    // The list button is enabled only when the sheet has its suggested ask, and the minus button
    // means nothing before that.
    Await(u"the suggested ask"_s,
          [&] { return Find(u"SellSheetPopup/list"_s) && Find(u"SellSheetPopup/list"_s)->isEnabled(); });
    while (Find(u"SellSheetPopup/minus"_s)->isEnabled()) {
        Tap(u"SellSheetPopup/minus"_s);
    }
    Screenshot(u"market-sell-sheet"_s);
    Tap(u"SellSheetPopup/list"_s);
    AwaitGone(u"SellSheetPopup"_s);
    // The reserve's sale is gone by now, so the first entry is the new listing.
    ASSERT_EQ(market.sales.size(), 1);
    const QString soldId = market.sales.first().footballerId;
    const QString soldName = Club().squad[Club().PlaceOf(soldId)].name;
    // The game stops before the clock moves, so the sale happens on the server alone and the next
    // launch has to learn of it.
    Quit();
    Pass(5min);
    LaunchToMenu();
    EXPECT_EQ(SquadSize(), squad - 1);
    EXPECT_EQ(Club().PlaceOf(soldId), -1);
    ExpectHeaderBalances();

    Navigate(u"navTeam"_s);
    Tap(u"TeamManagementPage/formation"_s);
    const QString bench = u"ChangeFormationAndArrangementPopup/bench"_s;
    Await(bench);
    // All eight drags are made, unlike a search that ends at a match, because absence must hold at
    // each position.
    for (int drag = 0; drag < 8; ++drag) {
        EXPECT_FALSE(TextOf(bench).contains(soldName));
        EXPECT_FALSE(TextOf(bench).contains(reserve.name));
        Drag(bench, {150, 0});
    }
}

} // namespace
