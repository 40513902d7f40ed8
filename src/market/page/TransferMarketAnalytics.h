#pragma once

struct MarketUpdateDto;

namespace TransferMarketAnalytics {

/// Reports what an update of the market feed credited to the team while the coach was away, once on this device
/// however often the server sends the update again.
void ReportOfflineSource(const MarketUpdateDto& update);

} // namespace TransferMarketAnalytics
