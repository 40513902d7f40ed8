#pragma once

#include "shop/purchases/IapRecords.h"
#include "shop/service/ShopRecords.h"

/// The shop page's offers.
class LimitedOffersSection {
public:
    /// How an offer's purchase ended, in the result popup. A verified contextual offer's button leads on to the screen
    /// that the offer is about, once the popup has closed.
    static void ShowResult(const IapPurchaseFlowResult& result, const std::optional<LimitedOfferDto>& offer);
};
