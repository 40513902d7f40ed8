#pragma once

#include "shop/purchases/IapRecords.h"

/// Which receipts this device has credited, so that a verified purchase has its effects once, and which offer each
/// package was last bought from, so that a purchase verified later, after a restart too, keeps its offer. Each call
/// loads, changes and saves its key at once; nothing is ever pruned.
namespace OfferReceiptLedger {

/// Before a purchase starts. Nothing without metadata or without its package code; a later offer of the same package
/// replaces the earlier one.
void Remember(const std::optional<OfferPurchaseMetadata>& metadata);

std::optional<OfferPurchaseMetadata> ForPackage(const QString& packageCode);

/// True only for the first claim of the receipt on this device. A receipt without token and order id is never
/// claimed.
bool ClaimVerified(const IapPurchaseReceipt& receipt);

} // namespace OfferReceiptLedger
