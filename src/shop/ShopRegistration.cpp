/*
 * Wires up the shop: RegisterShop builds each service and hands its ownership to the locator, with
 * the build's settings going to billing and ads alone. CreateProvider is passed along as a
 * function, from which IapService can get a provider for a store.
 */
#include "shop/ShopRegistration.h"

#include "shop/ads/AdManager.h"
#include "shop/page/ShopPage.h"
#include "shop/purchases/EditorIapProvider.h"
#include "shop/purchases/IapService.h"
#include "shop/purchases/MyketIapProvider.h"
#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/LuckyWheelService.h"
#include "shop/service/ShopService.h"
#include "ui/menu/MenuPages.h"

namespace {

/// The store's billing for a store that this build can sell through.
std::unique_ptr<IIapProvider> CreateProvider(IapStore store, const IapConfig& config) {
    switch (store) {
    case IapStore::Myket:
        return std::make_unique<MyketIapProvider>(config.myketPublicKey, config.initializationTimeoutSeconds,
                                                  config.purchaseTimeoutSeconds);
    case IapStore::Editor:
        return std::make_unique<EditorIapProvider>(config.enableEditorMockPurchases);
    default:
        // Null means that there is no billing for this store, so whoever calls the function has to
        // allow for it.
        return nullptr;
    }
}

} // namespace

void RegisterShop(const ShopSettings& settings) {
    ServiceLocator::Register(std::make_unique<ShopService>());
    ServiceLocator::Register<IapService, IStoreBilling, IActiveStore>(
        std::make_unique<IapService>(settings.iap, &CreateProvider));
    ServiceLocator::Register<AdManager, IAdPolicy>(std::make_unique<AdManager>(settings.ads, settings.apiBaseUrl));
    ServiceLocator::Register(std::make_unique<DailyRewardService>());
    ServiceLocator::Register(std::make_unique<LuckyWheelService>());
    // The menu's pages are looked up, not created here, so they have to be registered before this
    // runs.
    ServiceLocator::Find<MenuPages>().Add<ShopPage>(MenuSlot::Shop);
}
