#pragma once

#include "devserver/market/Market.h"

namespace devserver {

class DevServer;
struct Coach;

/// For a test or the benchmark: the market of the coach's team, open, with a new buy list of this many.
Market& SeedMarket(DevServer& server, const Coach& coach, int buyListSize = 9);

} // namespace devserver
