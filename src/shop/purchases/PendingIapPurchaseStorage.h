#pragma once

#include "shop/purchases/PurchaseKeys.h"

/// The purchases that the store has confirmed and the server hasn't verified yet, kept until they are, across
/// restarts too. Each call loads, changes and saves its key at once. An entry matches a receipt of the same purchase
/// token, exactly, and the same store, ignoring case; at most one does.
namespace PendingIapPurchaseStorage {

/// As saved, oldest first.
QList<PendingIapPurchaseEntry> LoadAll();

/// Once the store has confirmed the purchase. A purchase saved already keeps its first entry.
void Save(const IapPurchaseReceipt& receipt, const QString& packageCode,
          const std::optional<OfferPurchaseMetadata>& metadata);

/// The matching entry's own metadata, none included; the ledger's for the package only when no entry matches.
std::optional<OfferPurchaseMetadata> MetadataFor(const IapPurchaseReceipt& receipt, const QString& packageCode);

/// Once the server has verified it. Nothing for a receipt without a purchase token.
void Remove(const IapPurchaseReceipt& receipt);

bool Matches(const PendingIapPurchaseEntry& entry, const IapPurchaseReceipt& receipt);

/// For a verification again. A store that the entry doesn't name reads as Auto.
IapPurchaseReceipt ToReceipt(const PendingIapPurchaseEntry& entry);

} // namespace PendingIapPurchaseStorage
