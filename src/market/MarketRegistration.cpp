#include "market/MarketRegistration.h"

#include "market/offers/MarketOffersState.h"
#include "market/page/TransferMarketPage.h"
#include "market/service/TransferMarketService.h"
#include "ui/menu/MenuPages.h"

void RegisterMarket() {
    ServiceLocator::Register(std::make_unique<TransferMarketService>());
    ServiceLocator::Register(std::make_unique<MarketOffersState>());
    ServiceLocator::Find<MenuPages>().Add<TransferMarketPage>(MenuSlot::Market);
}
