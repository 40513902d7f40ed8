/*
 * Sells the stickers and keeps track of who owns them. The fixed Offers give each sticker its
 * currency and first price, and the world's stickerPrices lay changed amounts and versions over
 * them; PriceOf joins the two for both the catalog and purchases. A purchase must name the current
 * price version, and its answer is stored in the coach's collection, so that a repeat is answered
 * from there without a second charge. OwnsSticker treats default stickers as everyone's, without
 * any entry in a collection.
 */
#include "devserver/chat/StickerShop.h"

#include "devserver/DevServer.h"
#include "devserver/Routes.h"
#include "devserver/chat/StickerArt.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

/// How the shop sells one of the stickers that the server draws.
struct Offer {
    // Every sticker in Stickers() needs an offer, since PriceOf and StickerDocument dereference
    // OfferOf's result.
    QString stickerId;
    bool isDefault = false;
    // Without a price the sticker is not for sale.
    std::optional<Price> price;
    // This and the discount are only shown, never charged: 1500 less 20 percent is the 1200 that
    // the bounce sticker costs.
    std::optional<qint64> originalPrice;
    std::optional<int> discountPercent;
};

/// Two for everyone, the others for coins or cash, one at a discount.
const QList<Offer>& Offers() {
    static const QList<Offer> offers = {
        {u"sticker-trophy"_s, true},
        {u"sticker-ball"_s, true},
        {u"sticker-medal"_s, false, Price{900}},
        {u"sticker-bounce"_s, false, Price{1200}, 1500, 20},
        {u"sticker-flag"_s, false, Price{25, Currency::Cash}},
        {u"sticker-spin"_s, false, Price{600}},
        {u"sticker-heart"_s, false, Price{40, Currency::Cash}},
        {u"sticker-goal"_s, false, Price{2000}},
    };
    return offers;
}

const Offer* OfferOf(const QString& stickerId) {
    const auto offer = std::ranges::find(Offers(), stickerId, &Offer::stickerId);
    return offer == Offers().end() ? nullptr : &*offer;
}

/// The price that a purchase pays now, and its version.
std::optional<Price> PriceOf(const World& world, const StickerArt& sticker, int* version = nullptr) {
    std::optional<Price> price = OfferOf(sticker.id)->price;
    // value() gives a default entry for a sticker whose price never changed.
    const StickerPrice changed = world.stickerPrices.value(sticker.code);
    if (version) {
        *version = changed.version;
    }
    // Only the amount is replaced. The currency stays the offer's, and a sticker without a price
    // doesn't gain one.
    if (price && world.stickerPrices.contains(sticker.code)) {
        price->amount = changed.price;
    }
    return price;
}

QJsonObject StickerDocument(const Call& call, const StickerArt& sticker) {
    const Offer& offer = *OfferOf(sticker.id);
    int version = 1;
    const std::optional<Price> price = PriceOf(call.world, sticker, &version);
    QJsonObject document{
        {"id", sticker.id},
        {"code", sticker.code},
        {"name", sticker.name},
        {"is_default", offer.isDefault},
        {"is_for_sale", price.has_value()},
        {"can_send", true},
        {"price", price ? QJsonValue(price->amount) : QJsonValue()},
        {"currency_code", price ? CodeOf(price->currency) : QJsonValue()},
        {"original_price", offer.originalPrice ? QJsonValue(*offer.originalPrice) : QJsonValue()},
        {"discount_percent", offer.discountPercent ? QJsonValue(*offer.discountPercent) : QJsonValue()},
        {"price_version", version},
        {"asset_version", sticker.assetVersion},
        {"manifest", StickerManifest(call, sticker)},
    };
    return document;
}

QJsonValue Catalog(const Call& call) {
    call.Caller();
    int version = 1;
    for (const StickerPrice& price : call.world.stickerPrices) {
        // Each price change raises the catalog's version by one: stickers at versions 2 and 3 make
        // it 1 + 1 + 2 = 4.
        version += price.version - 1;
    }
    return QJsonObject{
        {"version", version},
        {"items", ArrayOf(Stickers(), [&](const StickerArt& sticker) { return StickerDocument(call, sticker); })},
    };
}

QJsonValue Ownership(const Call& call) {
    // Lists the collection only; a default sticker is usable without appearing here.
    return QJsonObject{{"sticker_ids", QJsonArray::fromStringList(call.world.stickers[call.Caller().id].stickerIds)}};
}

QJsonObject PurchaseDocument(const StickerPurchase& purchase) {
    return {
        {"sticker_id", purchase.stickerId},
        {"already_owned", purchase.alreadyOwned},
        {"currency_code", purchase.currencyCode},
        {"balance", QString::number(purchase.balance)},
    };
}

/// A purchase repeated with its `client_purchase_id` answers as it did; an owned sticker costs nothing.
QJsonValue Purchase(const Call& call) {
    const Coach& coach = call.Caller();
    const QString code = call.Argument("code");
    const QString clientPurchaseId = call.Text("client_purchase_id");
    const int priceVersion = call.Integer("price_version");
    if (clientPurchaseId.isEmpty()) {
        throw Refusal{400, u"invalid_request"_s};
    }
    StickerCollection& collection = call.world.stickers[coach.id];
    // Checked before the price and ownership, so a retry still succeeds after the price has
    // changed or the sticker has become the coach's. The ids are looked up within this coach's
    // purchases.
    const auto earlier = std::ranges::find(collection.purchases, clientPurchaseId, &StickerPurchase::clientPurchaseId);
    if (earlier != collection.purchases.end()) {
        // The same id for another sticker is a different purchase, so it can't be answered with
        // the old result.
        if (earlier->code != code) {
            throw Refusal{409, u"purchase_id_reused"_s};
        }
        return PurchaseDocument(*earlier);
    }
    const auto sticker = std::ranges::find(Stickers(), code, &StickerArt::code);
    if (sticker == Stickers().end()) {
        throw Refusal{404, u"sticker_not_found"_s};
    }
    int version = 1;
    const std::optional<Price> price = PriceOf(call.world, *sticker, &version);
    Wallet& wallet = call.CallersWallet();
    StickerPurchase purchase{clientPurchaseId, code, sticker->id};
    // Ownership goes first: a default sticker has no price, yet is answered as already owned, in
    // coins, and not as unsaleable.
    if (OwnsSticker(call.world, coach.id, sticker->id)) {
        purchase.alreadyOwned = true;
        purchase.currencyCode = CodeOf(price ? price->currency : Currency::Coin);
    } else if (!price) {
        throw Refusal{409, u"sticker_not_for_sale"_s};
    } else if (priceVersion != version) {
        // A client that saw version 1 after a change to 2 is refused and told 2, so nobody pays an
        // amount he wasn't shown.
        throw Refusal{409, u"price_changed"_s, QJsonObject{{"price_version", version}}};
    } else {
        // Charged before the sticker is added, so if this throws, the collection and the purchases
        // stay as they were.
        wallet.Charge(*price);
        collection.stickerIds.append(sticker->id);
        purchase.currencyCode = CodeOf(price->currency);
    }
    // Read after the charge and kept with the purchase, so a repeat reports the balance of that
    // moment, not today's.
    purchase.balance =
        wallet.BalanceOf(purchase.currencyCode == CodeOf(Currency::Cash) ? Currency::Cash : Currency::Coin);
    // An already owned sticker is recorded too, which ties its client_purchase_id to this code.
    collection.purchases.append(purchase);
    return PurchaseDocument(purchase);
}

} // namespace

bool OwnsSticker(World& world, const QString& coachId, const QString& stickerId) {
    const Offer* offer = OfferOf(stickerId);
    // An unknown sticker is owned by nobody, and a default one is settled without touching the
    // coach's collection.
    return offer && (offer->isDefault || world.stickers[coachId].stickerIds.contains(stickerId));
}

void ChangeStickerPrice(DevServer& server, const QString& code, qint64 price) {
    StickerPrice& changed = server.State().stickerPrices[code];
    changed.price = price;
    // Rises even when the amount stays the same, so purchases that name the earlier version are
    // refused.
    ++changed.version;
}

void GiveSticker(DevServer& server, const Coach& coach, const QString& stickerId) {
    // Goes straight into the collection: no charge and no purchase record, and giving it twice
    // changes nothing.
    QStringList& owned = server.State().stickers[coach.id].stickerIds;
    if (!owned.contains(stickerId)) {
        owned.append(stickerId);
    }
}

void AddStickerShopRoutes(Router& router) {
    router.Add(u"GET /api/v1/stickers/catalog"_s, Catalog);
    router.Add(u"GET /api/v1/player/stickers"_s, Ownership);
    router.Add(u"POST /api/v1/player/shop/stickers/{code}/purchase"_s, Purchase);
}

} // namespace devserver
