/*
 * Answers the requests with which a coach buys footballers, either at once for the full price or
 * by a bid that is answered later. TraderOf gives each handler the caller's market, wallet and
 * team. A bid's amount leaves the wallet in Submit and comes back when the bid is withdrawn or the
 * listing is bought outright; otherwise SettleBids decides the bid, at the listing's resolveAt or
 * on a paid instant answer. The checks stand before the payment, so a request they refuse costs
 * nothing.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/market/MarketDocuments.h"
#include "devserver/world/Dice.h"

#include <ranges>

namespace devserver {
namespace {

/// How long a club takes to answer a bid.
constexpr std::chrono::seconds BidWindow = 2min;
/// That another club outbids a bid below the price.
constexpr double CounterChance = 0.4;

QJsonValue BuyList(const Call& call) {
    return BuyListDocument(TraderOf(call));
}

QJsonValue Refresh(const Call& call) {
    Trader trader = TraderOf(call);
    if (trader.market.paidRefreshes >= PaidRefreshesPerInterval) {
        throw Refusal{409, u"no_supply_to_refresh"_s};
    }
    // Payment comes first, so that if it throws, the refresh is neither counted nor stocked. The
    // count returns to 0 when the list is renewed on the clock.
    Pay(trader.wallet, RefreshPrice);
    ++trader.market.paidRefreshes;
    Restock(trader, call.now, true);
    return BuyListDocument(trader);
}

QJsonValue Buy(const Call& call) {
    Trader trader = TraderOf(call);
    // A copy, because the listing is taken off the buy list below and is still needed for the
    // answer.
    const Listing listing = OpenListing(trader, call.Argument("listing"));
    // With a bid of 30 open on a listing of 100, this takes 100 and the loop below gives back 30,
    // so the footballer costs 100 in all.
    Pay(trader.wallet, listing.PriceOf(listing.price));
    // His own bids on the footballer come back.
    const auto isOnListing = [&](const Bid& bid) { return bid.listingId == listing.id; };
    for (const Bid& bid : trader.market.bids | std::views::filter(isOnListing)) {
        trader.wallet.Add(listing.PriceOf(bid.amount));
    }
    trader.market.bids.removeIf(isOnListing);
    trader.market.buyList.removeIf([&](const Listing& bought) { return bought.id == listing.id; });
    // The answer reads the new footballer from the end of the squad, so Sign has to append him.
    Sign(trader, listing.footballer);
    const Wallet& wallet = trader.wallet;
    return QJsonObject{
        {"listing_id", listing.id},
        {"player_instance", PlayerInstanceDocument(trader.Own(), trader.Own().squad.last())},
        {"amount_paid", listing.price},
        {"currency", CodeOf(listing.currency)},
        {"balance_after", QString::number(wallet.BalanceOf(listing.currency))},
        {"wallet", WalletDocument(wallet)},
    };
}

QJsonValue Slots(const Call& call) {
    Trader trader = TraderOf(call);
    return QJsonObject{
        {"team_instance_id", trader.Own().id},
        {"base_slots", OfferSlots},
        {"extra_slots", 0},
        {"total_slots", OfferSlots},
        {"pending_offers", int(trader.market.bids.size())},
        {"can_buy_slot", false},
        {"slot_cost_coins", 0},
        {"instant_answer_cost_coins", InstantAnswerPrice.amount},
        {"wallet", WalletDocument(trader.wallet)},
    };
}

/// Another club may answer a bid below the price with a better one, which the coach sees as the highest bid.
void Counter(Listing& listing, const Bid& bid, quint32 seed) {
    Dice dice(listing.footballer.id + u':' + bid.id, seed);
    // At a price of 1,000,000,000 and a draw of 0.05, a bid of 800,000,000 can be topped by
    // 850,000,000. One of 960,000,000 would take 1,010,000,000, which is not below the price, so
    // no rival answers it.
    const qint64 better = bid.amount + RoundTo(double(listing.price) * dice.Between(0.03, 0.08), 10'000'000);
    if (!listing.isSystem && dice.Chance(CounterChance) && better < listing.price) {
        listing.rivalBid = std::max(listing.rivalBid, better);
    }
}

QJsonValue Submit(const Call& call) {
    Trader trader = TraderOf(call);
    Market& market = trader.market;
    // A reference and not a copy, since resolveAt and the rival bid are written to the listing in
    // the market.
    Listing& listing = OpenListing(trader, call.Text("listing_id"));
    const qint64 amount = call.Amount("amount");
    if (!listing.takesOffers) {
        throw Refusal{400, u"invalid_request"_s, QJsonObject{{"field", "listing_id"}}};
    }
    if (amount > listing.price) {
        throw Refusal{400, u"invalid_request"_s, QJsonObject{{"field", "amount"}}};
    }
    if (market.bids.size() >= OfferSlots) {
        throw Refusal{409, u"offer_slots_full"_s};
    }
    // The lowest bid itself is enough, but the highest has to be beaten: where it is 500, another
    // 500 is refused.
    if (amount < LowestBid(listing) || amount <= HighestBid(market, listing)) {
        throw Refusal{422, u"offer_too_low"_s};
    }
    Pay(trader.wallet, listing.PriceOf(amount));

    const Bid bid{market.NextId(u"bid"), listing.id, amount};
    market.bids.append(bid);
    // The first open bid starts the clock and later ones do not extend it. A bid made at 10:00 is
    // due at 10:02, and so is a second made at 10:01; if the listing ends at 10:01:30, both are
    // due then. A superstar's bids wait for the end of the auction.
    if (!listing.resolveAt.isValid()) {
        listing.resolveAt = listing.isSuperstar ? listing.expiresAt : std::min(listing.expiresAt, call.now + BidWindow);
    }
    Counter(listing, bid, trader.seed);
    return QJsonObject{{"offer", OfferDocument(ViewOf(listing, bid))}, {"wallet", WalletDocument(trader.wallet)}};
}

/// His pending bids, then those answered since he last acknowledged the updates.
QJsonValue Offers(const Call& call) {
    Trader trader = TraderOf(call);
    const Market& market = trader.market;
    QJsonArray offers;
    // Each pending bid needs its listing on the buy list here. Buy removes both together, and
    // CatchUp answers due bids before it drops ended listings.
    for (const Bid& bid : market.bids) {
        offers.append(OfferDocument(ViewOf(*FindById(market.buyList, bid.listingId), bid)));
    }
    for (const MarketUpdate& update : market.updates) {
        if (update.IsAboutAnOffer()) {
            offers.append(OfferDocument(ViewOf(update)));
        }
    }
    return offers;
}

// Returns a copy, since the bid can leave the list while the caller still uses it. A bid that was
// withdrawn before is no longer found and is refused.
Bid OwnBid(const Trader& trader, const Call& call) {
    const Bid* bid = FindById(trader.market.bids, call.Argument("offer"));
    if (!bid) {
        throw Refusal{409, u"offer_unavailable"_s};
    }
    return *bid;
}

QJsonValue Withdraw(const Call& call) {
    Trader trader = TraderOf(call);
    Market& market = trader.market;
    const Bid bid = OwnBid(trader, call);
    Listing& listing = *FindById(market.buyList, bid.listingId);
    trader.wallet.Add(listing.PriceOf(bid.amount));
    market.bids.removeIf([&](const Bid& withdrawn) { return withdrawn.id == bid.id; });
    // With no bid left there is nothing to answer, so the clock is cleared and the next bid starts
    // a new one.
    if (std::ranges::none_of(market.bids, [&](const Bid& other) { return other.listingId == listing.id; })) {
        listing.resolveAt = {};
    }
    BidView view = ViewOf(listing, bid);
    view.status = u"withdrawn"_s;
    view.resolveAt = call.now;
    return ResolvedDocument(view, QJsonValue(), trader.wallet);
}

QJsonValue InstantAnswer(const Call& call) {
    Trader trader = TraderOf(call);
    const Bid bid = OwnBid(trader, call);
    // An auction is decided at its end, so an early answer is refused before any coins are taken.
    if (FindById(trader.market.buyList, bid.listingId)->isSuperstar) {
        throw Refusal{409, u"offer_unavailable"_s};
    }
    Pay(trader.wallet, InstantAnswerPrice);
    const MarketUpdate answer = *SettleBids(trader, bid.listingId, call.now, bid.id);
    // He is found in the squad when the bid has won him; else the answer carries a null player
    // instance.
    const Footballer* signing = FindById(trader.Own().squad, answer.footballerId);
    return ResolvedDocument(ViewOf(answer), signing ? PlayerInstanceDocument(trader.Own(), *signing) : QJsonValue(),
                            trader.wallet);
}

} // namespace

void AddMarketBuyRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/market/buy-list"_s, BuyList);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/buy-list/refresh"_s, Refresh);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/buy/{listing}"_s, Buy);
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/market/offer-slots"_s, Slots);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/offers"_s, Submit);
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/market/offers"_s, Offers);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/offers/{offer}/withdraw"_s, Withdraw);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/offers/{offer}/instant-answer"_s,
               InstantAnswer);
}

} // namespace devserver
