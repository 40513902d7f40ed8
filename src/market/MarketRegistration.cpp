/*
 * Creates the market's services, hands them to the ServiceLocator and adds the market page to the
 * menu.
 */
#include "market/MarketRegistration.h"

#include "market/offers/IMarketOffersPopup.h"
#include "market/offers/MarketOffersPopup.h"
#include "market/offers/MarketOffersState.h"
#include "market/page/TransferMarketPage.h"
#include "market/service/TransferMarketService.h"
#include "ui/menu/MenuPages.h"
#include "ui/popups/PopupManager.h"

namespace {

// Lets code that knows only the IMarketOffersPopup interface open the popup without including its
// class.
struct OffersPopupOpener final : IMarketOffersPopup {
    Popup* Open(MarketOffersState& state) override { return PopupManager::Show<MarketOffersPopup>(state); }
};

} // namespace

void RegisterMarket() {
    ServiceLocator::Register(std::make_unique<TransferMarketService>());
    ServiceLocator::Register(std::make_unique<MarketOffersState>());
    ServiceLocator::Register<IMarketOffersPopup>(std::make_unique<OffersPopupOpener>());
    // MenuPages is looked up here, so it has to be registered before this function runs.
    ServiceLocator::Find<MenuPages>().Add<TransferMarketPage>(MenuSlot::Market);
}
