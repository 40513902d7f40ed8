/*
 * Handles the coach's own sales, from the suggested price to the answer to another club's offer.
 * Each handler builds a Trader of references from the call, so what it changes is changed in the
 * world itself, and it throws its refusals before it changes anything. The offers are drawn in
 * full when the sale is listed, with arrival times in the future, and the time of a later call
 * decides which of them are open. They live inside the sale and go when it goes.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/market/MarketDocuments.h"
#include "devserver/world/Dice.h"

namespace devserver {
namespace {

/// How long an offer of another club waits for the coach.
constexpr std::chrono::seconds OfferLapse = 30min;
// Step for the ask limits and the clubs' offers; the suggested ask has one five times as coarse.
constexpr qint64 Fine = 10'000'000;

// Both limits are inclusive: List refuses an ask only when it is below the lowest or above the
// highest.
struct AskRange {
    qint64 formulaPrice;
    qint64 suggested;
    qint64 lowest;
    qint64 highest;
};

// A power of 70 at age 27 has a formula price of 2,400,000,000, which suggests 2,650,000,000
// (2,640,000,000 to the nearest 50,000,000) and allows 1,200,000,000 to 4,800,000,000.
AskRange AskRangeOf(const Footballer& footballer) {
    const qint64 formula = FormulaPrice(footballer.power, footballer.age);
    return {formula, RoundTo(1.1 * double(formula), 50'000'000), RoundTo(0.5 * double(formula), Fine),
            RoundTo(2.0 * double(formula), Fine)};
}

bool IsOnSale(const Market& market, const QString& footballerId) {
    return std::ranges::find(market.sales, footballerId, &Sale::footballerId) != market.sales.end();
}

// Callers index the squad with the result at once, so the negative place of an unknown footballer
// becomes a refusal here.
int PlaceOf(Trader& trader, const QString& footballerId) {
    const int place = trader.Own().PlaceOf(footballerId);
    if (place < 0) {
        throw Refusal{404, u"player_not_on_team"_s};
    }
    return place;
}

QJsonValue Suggestion(const Call& call) {
    Trader trader = TraderOf(call);
    const Footballer& footballer = trader.Own().squad[PlaceOf(trader, call.Argument("player"))];
    if (IsOnSale(trader.market, footballer.id)) {
        throw Refusal{409, u"player_on_market"_s};
    }
    const AskRange range = AskRangeOf(footballer);
    return QJsonObject{
        {"player_instance_id", footballer.id},
        {"suggested_ask", range.suggested},
        {"min_ask", range.lowest},
        {"max_ask", range.highest},
        {"formula_price", range.formulaPrice},
        {"fee_pct", FeePercent / 100.0},
        {"currency", CodeOf(Currency::Cash)},
        {"durations_hours", ArrayOf(ListingHours, [](int hours) { return hours; })},
    };
}

/// The clubs' interest is drawn with the listing: a few offers around the game's price, the first within minutes.
QList<RivalOffer> InterestIn(Trader& trader, const Sale& sale, const QDateTime& now) {
    // The dice are keyed by the team and the sale, so the sale must have its id before its offers
    // are drawn.
    Dice dice(trader.Own().id + u':' + sale.id, trader.seed);
    QList<RivalOffer> offers;
    QDateTime arrival = now;
    for (int count = dice.Between(1, 3); count > 0; --count) {
        // Each wait is added to the one before, which keeps the offers in order of arrival.
        arrival = arrival.addSecs(dice.Between(60, 240));
        // The amount follows the formula price and not the ask, so a high ask brings no higher
        // offers. The last of three arrives within 12 minutes and lapses within 42, so the sale's
        // end would cut an offer short only if listings became much shorter than 6 hours.
        offers.append({trader.market.NextId(u"offer"),
                       RoundTo(double(sale.formulaPrice) * dice.Between(0.7, 1.2), Fine), arrival,
                       std::min(arrival + OfferLapse, sale.expiresAt)});
    }
    return offers;
}

QJsonValue List(const Call& call) {
    Trader trader = TraderOf(call);
    Market& market = trader.market;
    const Team& team = trader.Own();
    const int place = PlaceOf(trader, call.Text("player_instance_id"));
    const Footballer& footballer = team.squad[place];
    const qint64 ask = call.Amount("ask_amount");
    const int hours = call.Integer("duration_hours");
    // A sold footballer is removed from the squad and all behind him move up a place, so the sale
    // of a starter would shift the line-up.
    if (place < Team::Starters) {
        throw Refusal{409, u"player_in_starting_xi"_s};
    }
    if (IsOnSale(market, footballer.id)) {
        throw Refusal{409, u"player_already_listed"_s};
    }
    if (market.sales.size() >= ListingSlots) {
        throw Refusal{409, u"listing_slots_full"_s};
    }
    // Counts those who would be left off the market, with this footballer already taken away. A
    // squad of three more than the floor can have three on sale; the fourth is refused.
    if (team.squad.size() - market.sales.size() - 1 < SquadFloor) {
        throw Refusal{409, u"squad_floor"_s};
    }
    if (!ListingHours.contains(hours)) {
        throw Refusal{400, u"invalid_request"_s, QJsonObject{{"field", "duration_hours"}}};
    }
    const AskRange range = AskRangeOf(footballer);
    if (ask < range.lowest || ask > range.highest) {
        throw Refusal{422, u"ask_out_of_range"_s};
    }

    // The id is taken after the last check, so a refused request uses none up. The offers need the
    // sale's id, formula price and end, hence they are filled in second and the sale is stored
    // last.
    Sale sale{market.NextId(u"sale"), footballer.id, ask, range.formulaPrice, call.now + std::chrono::hours(hours)};
    sale.offers = InterestIn(trader, sale, call.now);
    market.sales.append(sale);
    return SaleDocument(team, sale, call.now);
}

QJsonValue Listings(const Call& call) {
    Trader trader = TraderOf(call);
    return ArrayOf(trader.market.sales, [&](const Sale& sale) { return SaleDocument(trader.Own(), sale, call.now); });
}

Response Cancel(const Call& call) {
    Trader trader = TraderOf(call);
    // The count of removed sales tells whether the id was known.
    if (trader.market.sales.removeIf([&](const Sale& sale) { return sale.id == call.Argument("listing"); }) == 0) {
        throw Refusal{409, u"listing_unavailable"_s};
    }
    return {.status = 204};
}

/// The open offer of another club that the path names, and the listing that it is for.
std::pair<Sale, RivalOffer> IncomingOffer(Trader& trader, const Call& call) {
    // Returns copies, because Sell takes the sale out of the list while Accept still reads both.
    // An unknown offer and one that is not open at this time get the same refusal.
    for (const Sale& sale : trader.market.sales) {
        for (const RivalOffer& offer : sale.offers) {
            if (offer.id == call.Argument("offer") && offer.IsOpen(call.now)) {
                return {sale, offer};
            }
        }
    }
    throw Refusal{409, u"offer_unavailable"_s};
}

QJsonValue Accept(const Call& call) {
    Trader trader = TraderOf(call);
    const auto [sale, offer] = IncomingOffer(trader, call);
    // The result goes into the response and not into the market's updates. The wallet is credited
    // here, so the document below shows the new balance.
    const MarketUpdate sold = Sell(trader, sale.id, offer, call.now);
    const BidView view{
        .offerId = offer.id,
        .listingId = sale.id,
        .playerName = sold.playerName,
        .amount = {offer.amount, Currency::Cash},
        .status = u"accepted"_s,
        .resolveAt = call.now,
    };
    return ResolvedDocument(view, QJsonValue(), trader.wallet);
}

Response Decline(const Call& call) {
    Trader trader = TraderOf(call);
    const auto [sale, offer] = IncomingOffer(trader, call);
    // The sale from IncomingOffer is a copy, so the stored one is looked up again to lose the
    // offer. The sale stays on the market with its other offers.
    FindById(trader.market.sales, sale.id)->offers.removeIf([&](const RivalOffer& open) {
        return open.id == offer.id;
    });
    return {.status = 204};
}

} // namespace

// Handlers that return JSON go through Add; those that build their own Response, here an empty
// 204, go through AddRaw.
void AddMarketSellRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/market/sell-suggestion/{player}"_s, Suggestion);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/listings"_s, List);
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/market/listings"_s, Listings);
    router.AddRaw(u"DELETE /api/v1/football-domain/team-instances/{team}/market/listings/{listing}"_s, Cancel);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/offers/{offer}/accept"_s, Accept);
    router.AddRaw(u"POST /api/v1/football-domain/team-instances/{team}/market/offers/{offer}/decline"_s, Decline);
}

} // namespace devserver
