#pragma once

#include "shop/purchases/IapConfig.h"

/// What the shop takes from the build.
struct ShopSettings {
    QString apiBaseUrl;
    IapConfig iap;
};

/// Registers the services of the shop, the store's billing and the rewarded videos, and puts the shop's page into
/// the menu.
void RegisterShop(const ShopSettings& settings);
