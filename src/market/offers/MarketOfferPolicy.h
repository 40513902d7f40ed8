#pragma once

#include "foundation/analytics/OfferAnalytics.h"
#include "market/service/TransferMarketRecords.h"

/// Which listings of a buy list are special offers: a superstar of a running campaign, or a system player at a real
/// discount, priced in cash and not yet expired.
namespace MarketOfferPolicy {

bool IsCandidate(const BuyListSlotDto& slot, Instant now);

/// In the order of each listing's first appearance, once each.
QList<BuyListSlotDto> Candidates(const QList<BuyListSlotDto>& listingSlots, Instant now);

/// "superstar" or "system_player_discount".
QString Type(const BuyListSlotDto& slot);

/// The offer as the funnel reports it.
MarketOfferCard Card(const BuyListSlotDto& slot);

} // namespace MarketOfferPolicy
