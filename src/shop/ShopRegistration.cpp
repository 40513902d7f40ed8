#include "shop/ShopRegistration.h"

#include "shop/service/ShopService.h"

void RegisterShop(const ShopSettings& settings) {
    Q_UNUSED(settings);
    ServiceLocator::Register(std::make_unique<ShopService>());
}
