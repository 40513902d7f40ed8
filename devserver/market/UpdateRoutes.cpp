/*
 * Reports what became of the coach's bids and sales, and clears the reports once he has seen them.
 * Reading removes nothing, so an update comes back with each request until its id is acknowledged.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/market/MarketDocuments.h"

namespace devserver {
namespace {

QJsonValue Updates(const Call& call) {
    Trader trader = TraderOf(call);
    return QJsonObject{
        {"team_instance_id", trader.Own().id},
        {"updates", ArrayOf(trader.market.updates, UpdateDocument)},
        {"wallet", WalletDocument(trader.wallet)},
    };
}

/// An update of a listing is acknowledged by the listing's id, one of a bid by the bid's.
QJsonValue Acknowledge(const Call& call) {
    Trader trader = TraderOf(call);
    const QStringList listingIds = call.Texts("listing_ids");
    const QStringList offerIds = call.Texts("offer_ids");
    QList<MarketUpdate>& updates = trader.market.updates;
    // An update can carry both ids, as a settled bid and a sale do, so its subject decides which
    // list applies. Unknown ids are passed over, and repeating an acknowledgement simply counts 0.
    const qsizetype offersAcked = updates.removeIf(
        [&](const MarketUpdate& update) { return update.IsAboutAnOffer() && offerIds.contains(update.offerId); });
    const qsizetype listingsAcked = updates.removeIf(
        [&](const MarketUpdate& update) { return !update.IsAboutAnOffer() && listingIds.contains(update.listingId); });
    return QJsonObject{{"listings_acked", int(listingsAcked)}, {"offers_acked", int(offersAcked)}};
}

} // namespace

void AddMarketUpdateRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/market/updates"_s, Updates);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/market/updates/ack"_s, Acknowledge);
}

} // namespace devserver
