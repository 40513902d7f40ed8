#include "shop/ShopRegistration.h"

void RegisterShop(const ShopSettings& settings) {
    Q_UNUSED(settings);
}
