/*
 * Draws the listings of the buy list. Restock first clears out old listings, then walks through
 * the mix of kinds and has NewListing invent a footballer and set his price and terms for each. A
 * list of taken names grows along the way so that no two match. The market's refresh time must be
 * set before a restock, since new listings take their end from it.
 */
#include "devserver/market/Trading.h"
#include "devserver/world/Dice.h"
#include "devserver/world/Names.h"

namespace devserver {
namespace {

// The kind is not stored in the listing; it shows only in the power, price, end and flags that
// GainOf and NewListing derive from it.
enum class Kind { FromClub, Superstar, Bargain, InstantBargain, CoinStar };

/// A list shows each kind that the game tells apart: auctions, discounts with and without bids, a star for coins.
constexpr Kind Mix[]{Kind::Superstar, Kind::Bargain,  Kind::FromClub,       Kind::FromClub, Kind::CoinStar,
                     Kind::FromClub,  Kind::FromClub, Kind::InstantBargain, Kind::FromClub};

// CB, CM and ST stand twice, so each has two places of the eighteen in the draw.
const QStringList Positions = u"GK CB CB LB RB LWB RWB CDM CM CM CAM LM RM LW RW ST ST CF"_s.split(u' ');
/// The game's own footballers wear no club's shirt.
constexpr int SystemKit = 10;
// Step for full prices and a superstar's opening bid; the finer one serves discounted prices,
// other bids and a superstar's formula price.
constexpr qint64 Round = 50'000'000;
constexpr qint64 Fine = 10'000'000;

/// Above the coach's team, by kind.
double GainOf(Kind kind, Dice& dice) {
    switch (kind) {
    case Kind::FromClub:
        return dice.Between(-5.0, 7.0);
    case Kind::Superstar:
        return dice.Between(14.0, 20.0);
    case Kind::CoinStar:
        return dice.Between(8.0, 12.0);
    // Both kinds of bargain.
    default:
        return dice.Between(-2.0, 6.0);
    }
}

/// Named unlike anyone in the coach's squad or on his list, so that the name alone tells them apart.
Footballer Invent(Dice& dice, const QString& id, double power, const QStringList& takenNames) {
    QString name;
    // Ends only when a free name comes up, so there must be more names to draw than the squad and
    // the list can hold.
    do {
        name = FootballerName(dice);
    } while (takenNames.contains(name));
    return {
        .id = id,
        .name = name,
        .position = dice.Pick(Positions),
        .power = std::round(10 * power) / 10,
        .age = dice.Between(18, 33),
        .energy = dice.Between(80, Footballer::FullEnergy),
    };
}

// Needs the formula price to be set. From 2,400,000,000 the display price is 3,000,000,000, and 25
// percent off makes 2,250,000,000. At 20 percent the price is about the formula price, so a
// smaller discount still costs more than that.
void Discount(Listing& listing, Dice& dice) {
    listing.isSystem = true;
    listing.kit = SystemKit;
    listing.displayPrice = RoundTo(1.25 * double(listing.formulaPrice), Round);
    listing.discountPercent = dice.Between(15, 40);
    listing.price = RoundTo(double(listing.displayPrice) * (100 - listing.discountPercent) / 100, Fine);
}

Listing NewListing(Trader& trader, Kind kind, const QDateTime& now, const QStringList& takenNames) {
    const Season& season = trader.season;
    const Team& own = trader.Own();
    const QString id = trader.market.NextId(u"listing");
    Dice dice(own.id + u':' + id, trader.seed);
    // A step of 1 to one less than the number of teams, wrapped around, never lands on the coach's
    // own: from team 3 of 10 a step of 8 gives team 1. It needs at least two teams.
    const int seller = (season.own + dice.Between(1, int(season.teams.size()) - 1)) % int(season.teams.size());
    Listing listing{
        .id = id,
        .footballer = Invent(dice, own.id + u'-' + id, own.Power() + GainOf(kind, dice), takenNames),
        .kit = season.teams[seller].kit,
        .expiresAt = trader.market.refreshAt,
    };
    Footballer& footballer = listing.footballer;
    // One tier for every 7 points above 55: a power of 70 gives int(15 / 7) + 1 = 3.
    listing.starTier = std::clamp(int((footballer.power - 55) / 7) + 1, 1, 5);
    listing.formulaPrice = FormulaPrice(footballer.power, footballer.age);
    switch (kind) {
    case Kind::FromClub:
        listing.price = RoundTo(double(listing.formulaPrice) * dice.Between(1.1, 1.3), Round);
        listing.takesOffers = true;
        // A rival bid of 0 stands for none, and any positive bid then beats it.
        listing.rivalBid = dice.Chance(0.3) ? RoundTo(double(listing.formulaPrice) * dice.Between(0.86, 1.0), Fine) : 0;
        listing.expiresAt = std::min(listing.expiresAt, now.addSecs(60 * dice.Between(10, 40)));
        break;
    case Kind::Superstar:
        // The new age makes the formula price above out of date, so it is worked out again below,
        // at one and a half times the usual. A power of 85 at 27 gives 6,300,000,000, a price of
        // 8,200,000,000 and an opening bid of 5,650,000,000.
        footballer.age = dice.Between(21, 29);
        listing.isStar = listing.isSuperstar = listing.takesOffers = true;
        listing.starTier = 5;
        listing.campaignId = u"superstars-"_s + id;
        listing.formulaPrice = RoundTo(1.5 * double(FormulaPrice(footballer.power, footballer.age)), Fine);
        listing.price = RoundTo(1.3 * double(listing.formulaPrice), Round);
        // The auction has had its opening bid.
        listing.minOffer = listing.rivalBid = RoundTo(0.9 * double(listing.formulaPrice), Round);
        break;
    case Kind::Bargain:
        Discount(listing, dice);
        listing.minOffer = RoundTo(0.9 * double(listing.price), Fine);
        listing.takesOffers = true;
        break;
    case Kind::InstantBargain:
        Discount(listing, dice);
        break;
    case Kind::CoinStar:
        listing.isSystem = listing.isStar = true;
        listing.kit = SystemKit;
        listing.starTier = 4;
        listing.currency = Currency::Coin;
        // Between 100 and 250 coins. The formula price is overwritten too, as the one above is in
        // cash.
        listing.price = listing.formulaPrice = 100 + 10 * dice.Between(0, 15);
        // No end at all, which is how Restock recognises a coin star.
        listing.expiresAt = {};
        break;
    }
    return listing;
}

} // namespace

void Restock(Trader& trader, const QDateTime& now, bool isPaid, int size) {
    QList<Listing>& list = trader.market.buyList;
    // A listing with a settling time has bids waiting on it, and SettleBids must still find it in
    // the list.
    list.removeIf([&](const Listing& listing) {
        return !listing.resolveAt.isValid() && (isPaid || listing.expiresAt.isValid());
    });
    // Looked up after the removal, so that only a coin star that stays keeps a new one out. The
    // list then gets one fresh listing fewer.
    const bool hasCoinStar = std::ranges::any_of(list, [](const Listing& kept) { return kept.expiresAt.isNull(); });
    QStringList takenNames;
    std::ranges::transform(trader.Own().squad, std::back_inserter(takenNames), &Footballer::name);
    std::ranges::transform(list, std::back_inserter(takenNames),
                           [](const Listing& kept) { return kept.footballer.name; });

    QList<Listing> fresh;
    for (int index = 0; index < size; ++index) {
        // A size beyond the mix starts it again from the front.
        const Kind kind = Mix[index % std::size(Mix)];
        if (kind != Kind::CoinStar || !hasCoinStar) {
            fresh.append(NewListing(trader, kind, now, takenNames));
            takenNames.append(fresh.last().footballer.name);
        }
    }
    list = fresh + list;
}

} // namespace devserver
