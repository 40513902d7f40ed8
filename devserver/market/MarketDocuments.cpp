/*
 * Turns the state of the market into the JSON that its routes answer with. A bid takes the same
 * path whether it is pending or answered: one of the two ViewOf functions reduces it to a BidView,
 * which OfferDocument writes, alone or within ResolvedDocument. Sales, updates and the buy list
 * are written straight from their records.
 */
#include "devserver/market/MarketDocuments.h"

#include "devserver/http/Wire.h"
#include "devserver/pictures/PictureUrls.h"

namespace devserver {
namespace {

QString BucketOf(const QString& position) {
    // The value of the Line is the index, so the names must stay in the order of its enumerators.
    constexpr const char* Buckets[]{"GK", "DEF", "MID", "ATT"};
    return QString::fromLatin1(Buckets[int(LineOf(position))]);
}

QString PortraitOf(int kit, const Footballer& footballer) {
    return PortraitFolder(kit, LineOf(footballer.position) == Line::Goal);
}

// Any kind but the two named here becomes rejected, even one that is not about an offer. Offers
// therefore filters the updates with IsAboutAnOffer first.
QString StatusOf(const QString& kind) {
    if (kind == OfferWon) {
        return u"accepted"_s;
    }
    return kind == OfferExpired ? u"expired"_s : u"rejected"_s;
}

// The market keeps 0 for an amount that does not exist, and the client gets null for it: a
// discount of 15 goes out as 15, none as null.
QJsonValue Optional(qint64 amount) {
    return amount > 0 ? QJsonValue(amount) : QJsonValue();
}

// Needs the market beside the listing, because HighestBid works from both.
QJsonObject SlotDocument(const Market& market, const Listing& listing) {
    const Footballer& footballer = listing.footballer;
    return {
        {"listing_id", listing.id},
        {"name", footballer.name},
        {"image_url", PortraitOf(listing.kit, footballer)},
        {"position", footballer.position},
        {"position_bucket", BucketOf(footballer.position)},
        {"power", WirePower(footballer.power)},
        {"age", footballer.age},
        {"star_tier", listing.starTier},
        {"price", listing.price},
        {"formula_price", listing.formulaPrice},
        {"min_offer", listing.minOffer},
        {"highest_offer_amount", HighestBid(market, listing)},
        {"currency", CodeOf(listing.currency)},
        {"is_system", listing.isSystem},
        {"is_star", listing.isStar},
        {"is_superstar", listing.isSuperstar},
        {"is_discounted", listing.IsDiscounted()},
        {"discount_percent", Optional(listing.discountPercent)},
        {"superstar_campaign_id", WireText(listing.campaignId)},
        {"expires_at", WireTime(listing.expiresAt)},
        {"display_price", Optional(listing.displayPrice)},
        {"sale_mode", listing.takesOffers ? u"offer"_s : u"instant_buy"_s},
    };
}

QJsonObject IncomingDocument(const RivalOffer& offer) {
    return {
        {"offer_id", offer.id},     {"amount", offer.amount},
        {"status", u"pending"_s},   {"resolve_at", WireTime(offer.lapsesAt)},
        {"is_system_offer", false}, {"can_withdraw", false},
    };
}

} // namespace

// The status stays at the default of BidView, and Withdraw overwrites it together with the time. A
// superstar's bid cannot be answered early, which matches the refusal in InstantAnswer.
BidView ViewOf(const Listing& listing, const Bid& bid) {
    return {
        .offerId = bid.id,
        .listingId = listing.id,
        .playerName = listing.footballer.name,
        .amount = listing.PriceOf(bid.amount),
        .resolveAt = listing.resolveAt,
        .isSystem = listing.isSystem,
        .canAnswer = !listing.isSuperstar,
    };
}

// An update carries its own copy of the name, amount and currency, so this works after the listing
// has left the buy list.
BidView ViewOf(const MarketUpdate& answer) {
    return {
        .offerId = answer.offerId,
        .listingId = answer.listingId,
        .playerName = answer.playerName,
        .amount = {answer.amount, answer.currency},
        .status = StatusOf(answer.kind),
        .resolveAt = answer.occurredAt,
    };
}

QJsonObject BuyListDocument(const Trader& trader) {
    const Market& market = trader.market;
    // bind_front stores copies of its arguments; with cref it holds a reference, and the market is
    // not copied.
    return {
        {"team_instance_id", trader.Own().id},
        {"slots", ArrayOf(market.buyList, std::bind_front(SlotDocument, std::cref(market)))},
        {"refresh_at", WireTime(market.refreshAt)},
        {"refresh_interval_sec", qint64(RefreshInterval.count())},
        {"refresh_cost_coins", RefreshPrice.amount},
        {"wallet", WalletDocument(trader.wallet)},
    };
}

// The one record of the market whose names are capitalised.
QJsonObject PlayerInstanceDocument(const Team& team, const Footballer& footballer) {
    // PlayerID is the last two parts of the id between hyphens, so a-b-c gives b-c, while ID keeps
    // the whole. Form is filled from the footballer's energy.
    return {
        {"ID", footballer.id},
        {"PlayerID", footballer.id.section(u'-', -2)},
        {"Name", footballer.name},
        {"ImageURL", PortraitOf(team.kit, footballer)},
        {"Position", footballer.position},
        {"Power", WirePower(footballer.power)},
        {"Age", footballer.age},
        {"Form", footballer.energy},
    };
}

QJsonObject OfferDocument(const BidView& bid) {
    // Once a bid has any other status, it can be neither withdrawn nor answered at once.
    const bool isPending = bid.status == u"pending";
    return {
        {"offer_id", bid.offerId},
        {"listing_id", bid.listingId},
        {"player_name", bid.playerName},
        {"amount", bid.amount.amount},
        {"currency", CodeOf(bid.amount.currency)},
        {"status", bid.status},
        {"resolve_at", WireTime(bid.resolveAt)},
        {"is_system_offer", bid.isSystem},
        {"can_withdraw", isPending},
        {"can_instant_answer", isPending && bid.canAnswer},
    };
}

// The player instance is null unless the bid brought a footballer. The wallet is to be passed
// after the money has moved, as both callers do, so that the client sees the new balance.
QJsonObject ResolvedDocument(const BidView& bid, const QJsonValue& playerInstance, const Wallet& wallet) {
    return {
        {"offer", OfferDocument(bid)},
        {"accepted", bid.status == u"accepted"},
        {"player_instance", playerInstance},
        {"wallet", WalletDocument(wallet)},
    };
}

QJsonObject SaleDocument(const Team& team, const Sale& sale, const QDateTime& now) {
    // The footballer must still be in the squad, which holds for as long as his sale is open.
    const Footballer& footballer = *FindById(team.squad, sale.footballerId);
    QList<RivalOffer> open;
    // An offer that arrives at 10:00 and lapses at 10:05 is shown from 10:00 on, but no longer at
    // 10:05. Offers still to come stay hidden, though they are already in the sale.
    std::ranges::copy_if(sale.offers, std::back_inserter(open),
                         [&](const RivalOffer& offer) { return offer.IsOpen(now); });
    // The highest comes first. The stable sort keeps equal amounts in the order of their arrival,
    // so 90, 110, 90 becomes 110 and then the two 90s, the earlier one ahead.
    std::ranges::stable_sort(open, std::greater(), &RivalOffer::amount);
    return {
        {"listing_id", sale.id},
        {"player_name", footballer.name},
        {"power", WirePower(footballer.power)},
        {"ask_amount", sale.ask},
        {"formula_price", sale.formulaPrice},
        {"fee_preview", FeeOf(sale.ask)},
        {"currency", CodeOf(Currency::Cash)},
        {"status", u"active"_s},
        {"expires_at", WireTime(sale.expiresAt)},
        {"offers", ArrayOf(open, IncomingDocument)},
    };
}

// Fields that a kind of update does not use keep their defaults. A listing that ended unsold, for
// example, goes out with a fee and a resource delta of 0.
QJsonObject UpdateDocument(const MarketUpdate& update) {
    return {
        {"kind", update.kind},
        {"listing_id", update.listingId},
        {"offer_id", WireText(update.offerId)},
        {"player_instance_id", WireText(update.footballerId)},
        {"player_name", update.playerName},
        {"currency", CodeOf(update.currency)},
        {"amount", update.amount},
        {"fee_amount", update.fee},
        {"resource_delta", update.credit},
        {"resource_reason", WireText(update.reason)},
        {"occurred_at", WireTime(update.occurredAt)},
    };
}

} // namespace devserver
