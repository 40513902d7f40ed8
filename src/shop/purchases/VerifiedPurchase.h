#pragma once

#include "shop/purchases/IapRecords.h"

namespace VerifiedPurchase {

/// Credits a verified purchase from the server's wallet, on every verification. On the receipt's first claim on this
/// device, it also reports the purchase, plays its sound, raises IapPurchaseVerifiedEvent, hides the package among
/// the offers and drops the team's caches. `price` is the store's, in rial, for the analytics.
void Apply(const VerifyIapPurchaseResultDto& answer, const IapPurchaseReceipt& receipt, const QString& packageCode,
           const std::optional<OfferPurchaseMetadata>& metadata, qint64 price, EventSender sender);

} // namespace VerifiedPurchase
