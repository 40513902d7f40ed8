#pragma once

#include "foundation/store/DataManager.h"
#include "foundation/store/JsonData.h"
#include "shop/purchases/IapRecords.h"

// The device's bookkeeping of real-money purchases. A class's name is its key on disk.

struct OfferReceiptLedgerState {
    /// The keys of the receipts that this device has credited.
    QList<QString> verifiedReceipts;
    /// By package code, the offer that the package was last bought from.
    QMap<QString, OfferPurchaseMetadata> packageContexts;

    static void Fields(auto& field, auto& self) {
        field("verifiedReceipts", self.verifiedReceipts);
        field("packageContexts", self.packageContexts);
    }
};

struct OfferReceiptLedgerData : JsonData<OfferReceiptLedgerState> {};

/// A purchase that the store has confirmed and the server hasn't verified yet.
struct PendingIapPurchaseEntry {
    QString id;
    /// The store's name in lower case.
    QString store;
    QString productId;
    /// The one that the purchase was started for.
    QString packageCode;
    QString purchaseToken;
    QString orderId;
    QString packageName;
    qint64 purchaseTime = 0;
    QString originalJson;
    QString signature;
    QString developerPayload;
    /// With all seven digits of the fraction.
    QString createdAtUtc;
    std::optional<OfferPurchaseMetadata> offerMetadata;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("store", self.store);
        field("productId", self.productId);
        field("packageCode", self.packageCode);
        field("purchaseToken", self.purchaseToken);
        field("orderId", self.orderId);
        field("packageName", self.packageName);
        field("purchaseTime", self.purchaseTime);
        field("originalJson", self.originalJson);
        field("signature", self.signature);
        field("developerPayload", self.developerPayload);
        field("createdAtUtc", self.createdAtUtc);
        field("offerMetadata", self.offerMetadata);
    }
};

struct PendingIapPurchaseList {
    /// In the order in which they were saved.
    QList<PendingIapPurchaseEntry> items;

    static void Fields(auto& field, auto& self) { field("items", self.items); }
};

/// Sealed, as it holds the store's purchase tokens.
struct PendingIapPurchasesData : JsonData<PendingIapPurchaseList, AtRest::Sealed> {};
