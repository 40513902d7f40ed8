/*
 * Lists the packs and limited offers of the shop and credits payments made in the store. The
 * routes share the Shopper record: Verify writes down one-time packs and the window in which an
 * offer was bought, Packages reads the first to mark a pack as owned, and Offers reads the second
 * to leave an offer out. A payment must already be in the world's storePurchases, where PaymentOf
 * finds it.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/offers/ContextualOffers.h"
#include "devserver/shop/ShopDocuments.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

QJsonValue Packages(const Call& call) {
    const Shopper& shopper = call.world.shoppers[call.Caller().id];
    return QJsonObject{{"packages", ArrayOf(ShopPacks(), [&](const Pack& pack) {
                            return PackDocument(pack, shopper.oneTimePacks.contains(pack.code));
                        })}};
}

// An offer never bought gives an invalid time, which equals no window's start. One bought at 09:30
// in a window from 08:00 is stored as 08:00, so it counts as bought until the next window begins.
bool IsBoughtInWindow(const Shopper& shopper, const LimitedOffer& offer, const QDateTime& now) {
    return shopper.offersBought.value(offer.pack.code) == offer.StartOfWindow(now);
}

QJsonValue Offers(const Call& call) {
    const Shopper& shopper = call.world.shoppers[call.Caller().id];
    QJsonArray offers;
    for (const LimitedOffer& offer : LimitedOffers()) {
        if (IsBoughtInWindow(shopper, offer, call.now)) {
            continue;
        }
        const QDateTime startsAt = offer.StartOfWindow(call.now);
        const QJsonObject window{
            {"shop_package_id", offer.packageId},
            {"starts_at", WireTime(startsAt)},
            {"expires_at", WireTime(startsAt + offer.window)},
        };
        offers.append(Merged(PackDocument(offer.pack, false), window));
    }
    return QJsonObject{{"server_time", WireTime(call.now)}, {"offers", offers}};
}

/// The payment that the request names, by its token, or by its order id when it has no token: its key and record.
std::pair<QString, StorePurchase> PaymentOf(const Call& call) {
    const QMap<QString, StorePurchase>& purchases = call.world.storePurchases;
    const QString token = call.OptionalText("purchase_token");
    const QString orderId = call.OptionalText("order_id");
    // A token decides alone: when its digest isn't a key, the order id isn't tried.
    const auto found = !token.isEmpty()
                           ? purchases.constFind(Session::Digest(token))
                           : std::ranges::find_if(purchases.cbegin(), purchases.cend(), [&](const StorePurchase& paid) {
                                 // Without the test for empty, a request with neither token nor
                                 // order id would match a purchase whose orderId is empty.
                                 return !orderId.isEmpty() && paid.orderId == orderId;
                             });
    if (found == purchases.cend()) {
        throw Refusal{404, u"iap_purchase_not_found"_s};
    }
    return {found.key(), *found};
}

/// A payment is credited once, to the coach who first had it verified; asking again answers the wallet as it is.
QJsonValue Verify(const Call& call) {
    const Coach& coach = call.Caller();
    Shopper& shopper = call.world.shoppers[coach.id];
    const QString code = call.Argument("code");
    // Limited offers come first, then shop packs, then the packs of contextual offers; `offer`
    // stays null for the last two, which skips the window rules below.
    const LimitedOffer* offer = FindOffer(code);
    const Pack* pack = offer ? &offer->pack : FindPack(ShopPacks(), code);
    pack = pack ? pack : FindOfferPack(code);
    if (!pack || !pack->IsSoldInStore()) {
        throw Refusal{404, u"shop_package_not_found"_s};
    }
    const auto [key, payment] = PaymentOf(call);
    if (payment.productId != pack->productId) {
        throw Refusal{409, u"iap_product_mismatch"_s};
    }
    // The key is the same whether the request gave the token or the order id, so naming a payment
    // the other way doesn't credit it twice. The purchase limits are tested only for a new
    // payment; otherwise a coach repeating his own request would be refused for the pack he just
    // got.
    if (const auto credit = call.world.credits.constFind(key); credit != call.world.credits.cend()) {
        if (credit->coachId != coach.id) {
            throw Refusal{409, u"iap_purchase_already_used"_s};
        }
    } else {
        if (shopper.oneTimePacks.contains(code) || (offer && IsBoughtInWindow(shopper, *offer, call.now))) {
            throw Refusal{409, u"package_already_purchased"_s};
        }
        call.CallersWallet().Add(pack->grants);
        call.world.credits.insert(key, {coach.id, code});
        if (pack->isOneTime) {
            shopper.oneTimePacks.append(code);
        }
        if (offer) {
            shopper.offersBought.insert(code, offer->StartOfWindow(call.now));
        }
        if (FindOfferPack(code)) {
            NoteOfferPurchase(call, code);
        }
    }
    // Every pack of the store is consumable, the starter too: the server keeps its one time.
    return QJsonObject{{"profile", ProfileDocument(call)}, {"bypassed", false}, {"should_consume", true}};
}

} // namespace

void AddShopPackageRoutes(Router& router) {
    router.Add(u"GET /api/v1/player/shop/packages"_s, Packages);
    router.Add(u"POST /api/v1/player/shop/packages/{code}/iap/verify"_s, Verify);
    router.Add(u"GET /api/v1/player/shop/limited-offers"_s, Offers);
}

} // namespace devserver
