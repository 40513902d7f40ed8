#pragma once

#include "shop/ads/AdConfig.h"
#include "shop/purchases/IapConfig.h"

/// What the shop takes from the build.
struct ShopSettings {
    QString apiBaseUrl;
    IapConfig iap;
    AdConfig ads;
};

/// Registers the services of the shop, the store's billing and the rewarded videos, and puts the shop's page into
/// the menu.
void RegisterShop(const ShopSettings& settings);
