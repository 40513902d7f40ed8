/*
 * Turns a catalogue pack into the JSON that the shop's listings send. PackDocument writes the
 * pack's own fields and its cost, Items lists what the buyer gets, and Optional makes an amount
 * that isn't set null.
 */
#include "devserver/shop/ShopDocuments.h"

#include "devserver/http/Wire.h"
#include "devserver/shop/Avatars.h"

namespace devserver {
namespace {

// Zero or less counts as not set, so a pack without a discount sends null instead of 0.
QJsonValue Optional(qint64 amount) {
    return amount > 0 ? QJsonValue(amount) : QJsonValue();
}

// Coins come before cash, and a currency of which nothing is granted is left out: 100 coins and no
// cash give one item. An avatar is one more item, with its own code in place of a currency's.
QJsonArray Items(const Pack& pack) {
    QJsonArray items;
    for (const Currency currency : {Currency::Coin, Currency::Cash}) {
        if (const qint64 amount = pack.grants.BalanceOf(currency); amount > 0) {
            items.append(QJsonObject{{"currency_code", CodeOf(currency)},
                                     {"currency_name", NameOf(currency)},
                                     {"amount", amount},
                                     {"config", QJsonValue()}});
        }
    }
    if (!pack.avatar.isEmpty()) {
        const QJsonObject avatar = AvatarDocument(AvatarOf(pack));
        items.append(QJsonObject{{"currency_code", pack.avatar},
                                 {"currency_name", pack.name},
                                 {"amount", 1},
                                 {"config", avatar[u"config"]}});
    }
    return items;
}

} // namespace

QJsonObject PackDocument(const Pack& pack, bool isOwned) {
    // A store pack sends null for currency and amount and is bought by its product id; a pack for
    // the game's money sends both.
    const bool isInStore = pack.IsSoldInStore();
    return {
        {"code", pack.code},
        {"name", pack.name},
        {"description", pack.description},
        {"package_type", pack.type},
        {"cost",
         QJsonObject{
             {"currency_code", isInStore ? QJsonValue() : CodeOf(pack.cost.currency)},
             {"amount", isInStore ? QJsonValue() : pack.cost.amount},
             {"iap_product_id", WireText(pack.productId)},
         }},
        {"items", Items(pack)},
        {"owned", isOwned},
        {"purchased", isOwned},
        {"one_time_purchase", pack.isOneTime},
        {"sort_order", pack.sortOrder},
        {"badge", WireText(pack.badge)},
        {"price", Optional(pack.price)},
        {"discount_percent", Optional(pack.discountPercent)},
        {"original_price", Optional(pack.originalPrice)},
    };
}

} // namespace devserver
