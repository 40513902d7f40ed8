#pragma once

#include <QString>

/// A product as the store describes it.
struct BillingProductDetail {
    QString productId;
    QString title;
    QString description;
    /// The store's own text, in rial.
    QString price;
    /// "inapp": bought again once consumed.
    QString type;
};

/// A paid purchase, which the store keeps for the app until the app consumes it.
struct BillingPurchase {
    QString productId;
    QString purchaseToken;
    QString orderId;
    QString packageName;
    /// Milliseconds since 1970-01-01 UTC.
    qint64 purchaseTime = 0;
    /// 0 purchased, 1 refunded, 2 pending.
    int purchaseState = 0;
    QString developerPayload;
    /// The fields above as the store signed them, and its signature.
    QString originalJson;
    QString signature;

    static void Fields(auto& field, auto& self) {
        field("productId", self.productId);
        field("purchaseToken", self.purchaseToken);
        field("orderId", self.orderId);
        field("packageName", self.packageName);
        field("purchaseTime", self.purchaseTime);
        field("purchaseState", self.purchaseState);
        field("developerPayload", self.developerPayload);
        field("originalJson", self.originalJson);
        field("signature", self.signature);
    }
};

/// The requests, each answered by a notification of success or of failure.
enum class BillingRequest { Initialize, ProductDetails, Purchases, Purchase, Consume };

/// How the store answers a kind of request, as a test or the developer sets it.
enum class BillingAnswer {
    /// As a store does: a purchase opens the store's sheet.
    Normal,
    /// The failure notification, with the text given (which may be empty).
    Fail,
    /// No notification ever.
    Hang,
    /// A purchase that the player cancels at once.
    Cancel,
    /// A purchase that the player pays at once, without the sheet.
    PayAtOnce,
    /// The store's server takes the payment and the store keeps the purchase, but no notification comes of it.
    PayWithoutNotice,
    /// Each notification of success comes twice.
    Twice,
};
