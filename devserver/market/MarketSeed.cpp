#include "devserver/market/MarketSeed.h"

#include "devserver/DevServer.h"
#include "devserver/market/Trading.h"

namespace devserver {

Market& SeedMarket(DevServer& server, Coach& coach, int buyListSize) {
    server.AdvanceClock(0ms);
    World& world = server.State();
    Trader trader{world.markets[coach.season->Own().id], *coach.season, coach.wallet, world.seed};
    Restock(trader, server.Now(), true, buyListSize);
    return trader.market;
}

} // namespace devserver
