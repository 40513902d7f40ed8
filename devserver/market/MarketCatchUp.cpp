/*
 * Brings each season's market up to a given time. SettleDueTransfers opens a market for a team
 * that has none, and otherwise CatchUp does what has fallen due: it answers bids, drops ended
 * listings, renews the buy list and closes sales. Bids and sales to rivals are settled as of the
 * time they fell due, however late the call comes. The result tells whether anything was done.
 */
#include "devserver/CatchUp.h"
#include "devserver/market/Trading.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

bool Open(Trader& trader, const QDateTime& now) {
    trader.market.refreshAt = now + RefreshInterval;
    Restock(trader, now, false);
    return true;
}

bool AnswerDueBids(Trader& trader, const QDateTime& now) {
    bool hasActed = false;
    // Each round searches from the start, as settling may change the list. The loop ends when no
    // listing is due, so SettleBids has to leave the one it settled off the list or without a due
    // time.
    for (;;) {
        const auto due = std::ranges::find_if(trader.market.buyList, [&](const Listing& listing) {
            return listing.resolveAt.isValid() && listing.resolveAt <= now;
        });
        if (due == trader.market.buyList.end()) {
            return hasActed;
        }
        const Listing listing = *due;
        SettleBids(trader, listing.id, listing.resolveAt);
        hasActed = true;
    }
}

bool DropEnded(Trader& trader, const QDateTime& now) {
    return trader.market.buyList.removeIf([&](const Listing& listing) { return !listing.IsOpen(now); }) > 0;
}

/// On the clock's own schedule, however late it is read.
bool Renew(Trader& trader, const QDateTime& now) {
    Market& market = trader.market;
    if (now < market.refreshAt) {
        return false;
    }
    const qint64 interval = RefreshInterval.count();
    // With an interval of 3600 seconds and a call 7500 seconds late, two whole intervals have
    // passed. The time moves on by three, to 3300 seconds from now, and the list is restocked
    // once.
    market.refreshAt = market.refreshAt.addSecs((market.refreshAt.secsTo(now) / interval + 1) * interval);
    market.paidRefreshes = 0;
    Restock(trader, now, false);
    return true;
}

MarketUpdate End(Trader& trader, const Sale& sale, const QString& kind, const QDateTime& at) {
    trader.market.sales.removeIf([&](const Sale& ended) { return ended.id == sale.id; });
    const Footballer& footballer = *FindById(trader.Own().squad, sale.footballerId);
    return {.kind = kind,
            .listingId = sale.id,
            .footballerId = footballer.id,
            .playerName = footballer.name,
            .amount = sale.ask,
            .occurredAt = at};
}

/// A listing closes when its footballer has been moved into the starting eleven, sells to the first offer that
/// meets the ask, or else ends with its time.
std::optional<MarketUpdate> Close(Trader& trader, const Sale& sale, const QDateTime& now) {
    if (trader.Own().PlaceOf(sale.footballerId) < Team::Starters) {
        return End(trader, sale, ListingCancelled, now);
    }
    for (const RivalOffer& offer : sale.offers) {
        // With an ask of 100 and offers of 90 at 10:00, 105 at 10:05 and 120 at 10:10, a call at
        // 10:20 sells for 105 as of 10:05. An offer that arrives after the listing's end does not
        // count.
        if (offer.arrivesAt <= std::min(now, sale.expiresAt) && offer.amount >= sale.ask) {
            return Sell(trader, sale.id, offer, offer.arrivesAt);
        }
    }
    if (sale.expiresAt <= now) {
        return End(trader, sale, ListingExpired, sale.expiresAt);
    }
    return std::nullopt;
}

bool CloseSales(Trader& trader, const QDateTime& now) {
    bool hasActed = false;
    // Walks a copy, because Close takes sales out of the market's own list.
    for (const Sale& sale : QList(trader.market.sales)) {
        if (const std::optional<MarketUpdate> update = Close(trader, sale, now)) {
            trader.market.updates.append(*update);
            hasActed = true;
        }
    }
    return hasActed;
}

bool CatchUp(Trader& trader, const QDateTime& now) {
    // Bids go first: a bid can fall due at the very end of its listing, and DropEnded would remove
    // the listing from under it. In the lines below, the call stands left of the || so that it
    // runs even when something was done before.
    bool hasActed = AnswerDueBids(trader, now);
    hasActed = DropEnded(trader, now) || hasActed;
    hasActed = Renew(trader, now) || hasActed;
    hasActed = CloseSales(trader, now) || hasActed;
    if (hasActed) {
        std::ranges::stable_sort(trader.market.updates, {}, &MarketUpdate::occurredAt);
    }
    return hasActed;
}

} // namespace

// Every coach's market opens with his season.
bool SettleDueTransfers(World& world, const QDateTime& now) {
    bool hasActed = false;
    for (auto& [coachId, season] : world.seasons) {
        const QString teamId = season.Own().id;
        // Has to be asked before the next line, where the lookup by key creates the missing
        // market.
        const bool isNew = !world.markets.contains(teamId);
        Trader trader{world.markets[teamId], season, world.wallets[coachId], world.seed};
        hasActed = (isNew ? Open(trader, now) : CatchUp(trader, now)) || hasActed;
    }
    return hasActed;
}

} // namespace devserver
