#pragma once

#include <QString>

namespace devserver {

/// A payment that the store has taken, as its own servers know it. It is kept by the digest of its purchase token.
struct StorePurchase {
    QString productId;
    QString orderId;
    QString packageName;
    /// In milliseconds since 1970.
    qint64 purchaseTime = 0;
    QString developerPayload;

    static void Fields(auto& field, auto& self) {
        field("productId", self.productId);
        field("orderId", self.orderId);
        field("packageName", self.packageName);
        field("purchaseTime", self.purchaseTime);
        field("developerPayload", self.developerPayload);
    }
};

} // namespace devserver
