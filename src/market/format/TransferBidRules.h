#pragma once

#include "market/service/TransferMarketRecords.h"

/// What the screens let the coach bid on a listing of the buy list. The server has the last word; these only keep
/// the screens from offering what it would refuse. A bid may reach the price and still be an ordinary bid.
namespace TransferBidRules {

/// The step of the bid sheet's buttons, and how far an opening bid tops the highest one so far.
inline constexpr qint64 CashStep = 500'000'000;

bool CanOffer(const BuyListSlotDto& slot);

/// The lowest bid: the listing's own, else 85 % of its formula price, or of its price, rounded up. At least 1.
qint64 Minimum(const BuyListSlotDto& slot);

/// A step above the highest bid, or the lowest bid, within the price. 0 for a listing that takes no bids.
qint64 Opening(const BuyListSlotDto& slot);

/// The bid moved by `delta`, within the lowest bid and the price. 0 for a listing that takes no bids.
qint64 Adjust(const BuyListSlotDto& slot, qint64 current, qint64 delta);

} // namespace TransferBidRules
