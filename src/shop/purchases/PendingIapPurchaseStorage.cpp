/*
 * Keeps the list of confirmed but unverified purchases as one saved record, which each change
 * loads and writes back whole. Save, MetadataFor and Remove all find their entry through Matches,
 * so its rule decides what counts as the same purchase.
 */
#include "shop/purchases/PendingIapPurchaseStorage.h"

#include "platform/time/Clock.h"
#include "shop/purchases/OfferReceiptLedger.h"

#include <QUuid>

namespace Storage = PendingIapPurchaseStorage;

QList<PendingIapPurchaseEntry> Storage::LoadAll() {
    return DataManager::Get<PendingIapPurchasesData>().items;
}

void Storage::Save(const IapPurchaseReceipt& receipt, const QString& packageCode,
                   const std::optional<OfferPurchaseMetadata>& metadata) {
    auto pending = DataManager::Load<PendingIapPurchasesData>();
    QList<PendingIapPurchaseEntry>& items = pending.Value.items;
    if (std::ranges::any_of(items, [&](const auto& entry) { return Matches(entry, receipt); })) {
        return;
    }
    // Appending keeps the oldest first, the order that LoadAll promises.
    items.append({.id = QUuid::createUuid().toString(QUuid::Id128),
                  .store = IapStoreNames::Lower(receipt.store),
                  .productId = receipt.productId,
                  .packageCode = packageCode,
                  .purchaseToken = receipt.purchaseToken,
                  .orderId = receipt.orderId,
                  .packageName = receipt.packageName,
                  .purchaseTime = receipt.purchaseTime,
                  .originalJson = receipt.originalJson,
                  .signature = receipt.signature,
                  .developerPayload = receipt.developerPayload,
                  .createdAtUtc = Clock::UtcNow().ToFullString(),
                  .offerMetadata = metadata});
    DataManager::Save(pending);
}

std::optional<OfferPurchaseMetadata> Storage::MetadataFor(const IapPurchaseReceipt& receipt,
                                                          const QString& packageCode) {
    for (const PendingIapPurchaseEntry& entry : LoadAll()) {
        if (Matches(entry, receipt)) {
            // Returned even when it holds nothing: a purchase made without an offer must not pick
            // up an offer remembered for the same package from another time.
            return entry.offerMetadata;
        }
    }
    return OfferReceiptLedger::ForPackage(packageCode);
}

void Storage::Remove(const IapPurchaseReceipt& receipt) {
    // An empty token would match any entry of that store saved without one. The key's check keeps
    // a device with no pending purchases from getting an empty list written.
    if (receipt.purchaseToken.isEmpty() || !Preferences::Instance()->HasKey(PendingIapPurchasesData().Key())) {
        return;
    }
    auto pending = DataManager::Load<PendingIapPurchasesData>();
    pending.Value.items.removeIf([&](const auto& entry) { return Matches(entry, receipt); });
    DataManager::Save(pending);
}

// Entries hold the store's name in lower case while Spelled may not, hence the comparison without
// case. Tokens are opaque, so they must be equal to the letter.
bool Storage::Matches(const PendingIapPurchaseEntry& entry, const IapPurchaseReceipt& receipt) {
    return entry.purchaseToken == receipt.purchaseToken &&
           entry.store.compare(IapStoreNames::Spelled(receipt.store), Qt::CaseInsensitive) == 0;
}

IapPurchaseReceipt Storage::ToReceipt(const PendingIapPurchaseEntry& entry) {
    // The package code and the offer's metadata have no place in a receipt, so a caller who
    // verifies again has to take them from the entry.
    return {.store = IapStoreNames::Parse(entry.store).value_or(IapStore::Auto),
            .productId = entry.productId,
            .purchaseToken = entry.purchaseToken,
            .orderId = entry.orderId,
            .packageName = entry.packageName,
            .purchaseTime = entry.purchaseTime,
            .originalJson = entry.originalJson,
            .signature = entry.signature,
            .developerPayload = entry.developerPayload};
}
