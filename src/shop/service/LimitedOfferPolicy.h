#pragma once

#include "shop/service/ShopRecords.h"

#include <QSet>

/// When a limited offer counts, when an offer card can be bought, the order of the list and its countdowns.
namespace LimitedOfferPolicy {

/// A limited offer of the server's, with a code and a store product, within its window: from its start up to, not
/// including, its expiry.
bool IsActive(const LimitedOfferDto& offer, Instant now);

/// A card of a contextual offer is judged by that offer alone, which must match it, be valid and run now; any other
/// card by IsActive.
bool IsAvailableForPurchase(const LimitedOfferDto& offer, Instant now);

/// The active ones whose code isn't hidden, by sort order, then expiry, then code.
QList<LimitedOfferDto> FilterAndSort(const QList<LimitedOfferDto>& offers, Instant now,
                                     const QSet<QString>& hiddenCodes = {});

/// Whole hours, however many, then minutes and seconds: "26:03:04". Nothing remains once it has passed.
QString FormatRemaining(Instant expiresAt, Instant now);

/// The same fields in reverse, for the right-to-left label, which then shows the hours first.
QString FormatRemainingForRtl(Instant expiresAt, Instant now);

} // namespace LimitedOfferPolicy
