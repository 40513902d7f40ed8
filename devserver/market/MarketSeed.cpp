/*
 * Gives a team's market a buy list redrawn as after a paid refresh: listings with a settling time
 * stay, behind the new ones.
 */
#include "devserver/market/MarketSeed.h"

#include "devserver/DevServer.h"
#include "devserver/market/Trading.h"

namespace devserver {

Market& SeedMarket(DevServer& server, const Coach& coach, int buyListSize) {
    server.AdvanceClock(0ms);
    World& world = server.State();
    Season& season = world.seasons.at(coach.id);
    Trader trader{world.markets[season.Own().id], season, world.wallets[coach.id], world.seed};
    Restock(trader, server.Now(), true, buyListSize);
    return trader.market;
}

} // namespace devserver
