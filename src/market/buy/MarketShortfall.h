#pragma once

#include "foundation/http/Api.h"
#include "market/service/TransferMarketRecords.h"

namespace MarketShortfall {

/// Words for a lack of money, with what the server says is needed when it says so.
using Words = std::function<QString(const std::optional<ShopShortfallDto>& details)>;

/// Shows a refusal for lack of money in an alert, in the screen's words. False, with nothing shown, for any other
/// failure.
bool Alert(const ApiFailure& failure, const Words& words);

} // namespace MarketShortfall
