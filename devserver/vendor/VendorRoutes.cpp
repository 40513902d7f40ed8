#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

/// The store's servers take word of a payment from the store on the phone. Nothing signs in for it.
QJsonValue Register(const Call& call) {
    const QString key = Session::Digest(call.Text("purchase_token"));
    const StorePurchase purchase{
        .productId = call.Text("product_id"),
        .orderId = call.Text("order_id"),
        .packageName = call.Text("package_name"),
        .purchaseTime = call.Amount("purchase_time"),
        .developerPayload = call.OptionalText("developer_payload"),
    };
    QMap<QString, StorePurchase>& purchases = call.world.storePurchases;
    if (const auto known = purchases.constFind(key); known != purchases.cend()) {
        if (known->productId != purchase.productId) {
            throw Refusal{409, u"purchase_token_taken"_s};
        }
    } else {
        purchases.insert(key, purchase);
    }
    return QJsonObject{{"product_id", purchase.productId}, {"order_id", purchases[key].orderId}};
}

} // namespace

void AddVendorRoutes(Router& router) {
    router.Add(u"POST /vendor/store/purchases"_s, Register);
}

} // namespace devserver
