#pragma once

#include "foundation/events/EventService.h"

/// Deducts a price from the stored balances, never below 0, for a purchase that the server answers without a wallet.
/// Any currency but cash is coin. The reason is one of AnalyticsPlayerCareReasons.
void ChargeWallet(const QString& currencyCode, qint64 price, const QString& reason, EventSender sender = {});
