#include "market/MarketRegistration.h"

#include "market/offers/MarketOffersState.h"
#include "market/service/TransferMarketService.h"

void RegisterMarket() {
    ServiceLocator::Register(std::make_unique<TransferMarketService>());
    ServiceLocator::Register(std::make_unique<MarketOffersState>());
}
