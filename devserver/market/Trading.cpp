/*
 * Holds the dealings that the market's routes share: pricing, paying, signing, settling bids and
 * selling. A Trader carries references to the market, season and wallet, so money and footballers
 * change hands in the world directly. SettleBids gives back the stake of each bid that does not
 * win and charges nothing for the winner, so the amount must have left the wallet when the bid was
 * made.
 */
#include "devserver/market/Trading.h"

#include "devserver/world/Dice.h"
#include "devserver/world/World.h"

#include <cmath>
#include <ranges>

namespace devserver {
namespace {

/// A club that hears a bid below the price lets it lapse now and then.
constexpr double SilenceChance = 0.15;

// The id must be in the list: the found pointer is turned into an index without a check for null.
template <class T>
T Take(QList<T>& items, const QString& id) {
    return items.takeAt(FindById(items, id) - items.data());
}

/// Not with an id that lives in the footballer's own record, which goes before his training is looked for.
void Depart(Trader& trader, const QString& footballerId) {
    Team& team = trader.Own();
    team.squad.removeAt(team.PlaceOf(footballerId));
    // Otherwise a training would be left that names a footballer who is no longer in the squad.
    trader.season.trainings.removeIf([&](const auto& training) { return training->footballerId == footballerId; });
}

} // namespace

// The result refers into the world and must not outlive the call.
Trader TraderOf(const Call& call) {
    Season& season = call.OwnSeason();
    return {call.world.markets[season.Own().id], season, call.CallersWallet(), call.world.seed};
}

// Each year under 27 adds 3 percent and each year over takes 3 off, for six years at most. A power
// of 70 at 24 gives 2,400,000,000 * 1.09, rounded to 2,620,000,000. Powers up to 52 count as 52,
// so the price does not drop below 200,000,000.
qint64 FormulaPrice(double power, int age) {
    constexpr double PerPoint = 120'000'000;
    const double youth = 1 + 0.03 * std::clamp(27 - age, -6, 6);
    return RoundTo(PerPoint * std::max(power - 50, 2.0) * youth, 10'000'000);
}

// As the game works it out, so that the lowest bid that it offers is one that is taken.
qint64 LowestBid(const Listing& listing) {
    if (listing.minOffer >= 1) {
        return listing.minOffer;
    }
    // Without a minimum offer the floor is 85 percent of the formula price, or of the price if
    // there is none. It is rounded up: 110 gives 94.
    const qint64 basis = listing.formulaPrice >= 1 ? listing.formulaPrice : listing.price;
    return std::max<qint64>(1, qint64(std::ceil(0.85 * double(basis))));
}

qint64 HighestBid(const Market& market, const Listing& listing) {
    qint64 highest = listing.rivalBid;
    for (const Bid& bid : market.bids) {
        if (bid.listingId == listing.id) {
            highest = std::max(highest, bid.amount);
        }
    }
    return highest;
}

// Whole-number division drops the remainder in the coach's favour: 5 percent of 199 is 9.
qint64 FeeOf(qint64 amount) {
    return amount * FeePercent / 100;
}

void Pay(Wallet& wallet, Price price) {
    const qint64 balance = wallet.BalanceOf(price.currency);
    if (balance < price.amount) {
        throw Refusal{402, u"shop_shortfall"_s,
                      QJsonObject{{"currency", CodeOf(price.currency)},
                                  {"amount_short", price.amount - balance},
                                  {"required", price.amount},
                                  {"shop_deep_link", u"kickvale://shop?currency=%1"_s.arg(CodeOf(price.currency))}}};
    }
    wallet.Charge(price);
}

// The catch-up before each request has taken the ended listings off.
Listing& OpenListing(Trader& trader, const QString& listingId) {
    // The coach's own sales are not on the buy list, so without this check they would be refused
    // as gone.
    if (FindById(trader.market.sales, listingId)) {
        throw Refusal{409, u"self_offer"_s};
    }
    Listing* listing = FindById(trader.market.buyList, listingId);
    if (!listing) {
        throw Refusal{409, u"listing_unavailable"_s};
    }
    // Refers into the buy list, so it must not be used after a restock or a settlement.
    return *listing;
}

void Sign(Trader& trader, const Footballer& footballer) {
    Team& team = trader.Own();
    // The view is lazy and reads the squad only when the maximum is taken, after the signing has
    // joined. It is therefore never empty, and the number he came with counts as well.
    const auto numbers = team.squad | std::views::transform(&Footballer::number);
    Footballer& signing = team.squad.emplace_back(footballer);
    signing.number = std::ranges::max(numbers) + 1;
}

std::optional<MarketUpdate> SettleBids(Trader& trader, const QString& listingId, const QDateTime& at,
                                       const QString& awaited) {
    Market& market = trader.market;
    // Taken out as a copy, whose id is used from here on, so that it does not matter if listingId
    // referred into the removed record.
    const Listing listing = Take(market.buyList, listingId);
    const auto isOnListing = [&](const Bid& bid) { return bid.listingId == listing.id; };
    QList<Bid> bids;
    std::ranges::copy_if(market.bids, std::back_inserter(bids), isOnListing);
    market.bids.removeIf(isOnListing);
    // There must be at least one bid, as the maximum of none cannot be read. Of equal bids the
    // first one made the list is the top.
    const Bid top = *std::ranges::max_element(bids, {}, &Bid::amount);

    // Silence falls on the whole listing, and only if no bid is awaited. A bid that meets the
    // price is always answered.
    const bool isSilent = awaited.isEmpty() && !listing.isSystem && !listing.isSuperstar &&
                          top.amount < listing.price &&
                          Dice(listing.footballer.id + u":answer"_s, trader.seed).Chance(SilenceChance);
    // The bid has to beat the rival, not match it: against 2,100,000,000 the same amount is
    // rejected and 2,110,000,000 wins.
    const bool isWon = !isSilent && top.amount > listing.rivalBid;
    std::optional<MarketUpdate> awaitedAnswer;
    for (const Bid& bid : bids) {
        MarketUpdate answer{
            .kind = isSilent ? OfferExpired : (isWon && bid.id == top.id ? OfferWon : OfferRejected),
            .listingId = listing.id,
            .offerId = bid.id,
            .playerName = listing.footballer.name,
            .currency = listing.currency,
            .amount = bid.amount,
            .occurredAt = at,
        };
        if (answer.kind == OfferWon) {
            Sign(trader, listing.footballer);
            answer.footballerId = listing.footballer.id;
        } else {
            trader.wallet.Add(listing.PriceOf(bid.amount));
            answer.credit = bid.amount;
            answer.reason = u"transfer_offer_refund"_s;
        }
        // Kept out of the updates, or the coach would be told of the same answer twice.
        if (bid.id == awaited) {
            awaitedAnswer = answer;
        } else {
            market.updates.append(answer);
        }
    }
    return awaitedAnswer;
}

MarketUpdate Sell(Trader& trader, const QString& saleId, const RivalOffer& offer, const QDateTime& at) {
    const Sale sale = Take(trader.market.sales, saleId);
    // Refers into the squad, so the update copies his id and name before Depart removes him. An
    // offer of 2,000,000,000 costs a fee of 100,000,000 and brings in 1,900,000,000.
    const Footballer& footballer = *FindById(trader.Own().squad, sale.footballerId);
    const qint64 fee = FeeOf(offer.amount);
    const MarketUpdate update{
        .kind = ListingSold,
        .listingId = sale.id,
        .offerId = offer.id,
        .footballerId = footballer.id,
        .playerName = footballer.name,
        .amount = offer.amount,
        .fee = fee,
        .credit = offer.amount - fee,
        .reason = u"transfer_market_sale"_s,
        .occurredAt = at,
    };
    trader.wallet.cash += update.credit;
    Depart(trader, sale.footballerId);
    return update;
}

} // namespace devserver
