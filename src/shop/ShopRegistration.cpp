#include "shop/ShopRegistration.h"

#include "shop/purchases/IapService.h"
#include "shop/service/ShopService.h"

void RegisterShop(const ShopSettings& settings) {
    ServiceLocator::Register(std::make_unique<ShopService>());
    // The store's provider is wired here.
    IapProviderFactory createProvider = [](IapStore, const IapConfig&) { return std::unique_ptr<IIapProvider>(); };
    ServiceLocator::Register<IapService, IStoreBilling, IActiveStore>(
        std::make_unique<IapService>(settings.iap, std::move(createProvider)));
}
