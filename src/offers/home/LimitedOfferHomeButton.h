#pragma once

#include "shop/service/ShopRecords.h"

/// The home page's way into the offers.
class LimitedOfferHomeButton {
public:
    /// Every offer that can be shown now, one for each package: the shop's active ones, over which a running contextual
    /// offer of the same package wins, and a later one over an earlier. By sort order, then expiry, then code.
    static QList<LimitedOfferDto> CollectOffers(const QList<LimitedOfferDto>& limited,
                                                const QList<ContextualOfferDto>& contextual, Instant now);
};
