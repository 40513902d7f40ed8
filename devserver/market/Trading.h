#pragma once

#include "devserver/http/Call.h"
#include "devserver/market/Market.h"
#include "devserver/world/Season.h"

#include <cmath>

namespace devserver {

constexpr std::chrono::seconds RefreshInterval = 30min;
constexpr Price RefreshPrice{20};
constexpr int PaidRefreshesPerInterval = 3;
constexpr Price InstantAnswerPrice{10};
constexpr int OfferSlots = 3;
constexpr int ListingSlots = 5;
/// A sale may not leave the team with fewer who are not on sale.
constexpr int SquadFloor = Team::Starters + Team::BenchSize;
constexpr int FeePercent = 5;
inline const QList<int> ListingHours{6, 12, 24};

inline const QString ListingSold = u"listing_sold"_s;
inline const QString ListingExpired = u"listing_expired"_s;
inline const QString ListingCancelled = u"listing_cancelled"_s;
inline const QString OfferWon = u"offer_won"_s;
inline const QString OfferRejected = u"offer_rejected"_s;
inline const QString OfferExpired = u"offer_expired"_s;

/// A coach's market with what its dealings touch.
struct Trader {
    Market& market;
    Season& season;
    Wallet& wallet;
    quint32 seed;

    Team& Own() const { return season.Own(); }
};

/// The caller's market, which is there from the first catch-up of his season.
Trader TraderOf(const Call& call);

inline qint64 RoundTo(double amount, qint64 unit) {
    return std::llround(amount / double(unit)) * unit;
}

/// The game's own price of a footballer.
qint64 FormulaPrice(double power, int age);
qint64 LowestBid(const Listing& listing);
/// Of the other clubs and the coach alike; 0 while nobody has bid.
qint64 HighestBid(const Market& market, const Listing& listing);
qint64 FeeOf(qint64 amount);

/// Refuses with the shortfall, and takes nothing, when the balance is short.
void Pay(Wallet& wallet, Price price);

/// The listing that the coach may buy or bid on. Refuses one of his own and one that is gone.
Listing& OpenListing(Trader& trader, const QString& listingId);
/// Draws a new buy list of this many, keeping the listings with bids and, unless `isPaid`, those that never end.
void Restock(Trader& trader, const QDateTime& now, bool isPaid, int size = 9);

/// The footballer joins the coach's squad, as one of the reserves.
void Sign(Trader& trader, const Footballer& footballer);
/// Answers all of the coach's bids on the listing and takes it off the buy list. Each answer goes into the updates,
/// but that of the bid `awaited`, which is returned, as the coach is waiting for it.
std::optional<MarketUpdate> SettleBids(Trader& trader, const QString& listingId, const QDateTime& at,
                                       const QString& awaited = {});
/// The footballer leaves for the club that made the offer, and his price less the fee comes in.
MarketUpdate Sell(Trader& trader, const QString& saleId, const RivalOffer& offer, const QDateTime& at);

} // namespace devserver
