/*
 * Describes an offer for its purchase, from the contextual offer if the card carries one and from
 * the card alone otherwise.
 */
#include "shop/purchases/IapRecords.h"
#include "shop/service/ShopRecords.h"

OfferPurchaseMetadata OfferPurchaseMetadata::From(const LimitedOfferDto& offer) {
    // Tests only that an offer is present, not that it is valid. The package code still comes from
    // the card, and a missing reward amount becomes 0.
    if (const std::optional<ContextualOfferDto>& contextual = offer.contextualOffer) {
        return {.source = QString(ShopPackageTypes::ContextualOffer),
                .offerType =
                    contextual->offerType.isEmpty() ? QString(ShopPackageTypes::LimitedOffer) : contextual->offerType,
                .activationId = contextual->activationId,
                .packageCode = offer.code,
                .currencyCode = contextual->currencyCode,
                .rewardAmount = contextual->rewardAmount.value_or(0)};
    }
    // The fields not named here keep their defaults.
    return {.source = QString(ShopPackageTypes::LimitedOffer),
            .offerType = QString(ShopPackageTypes::LimitedOffer),
            .packageCode = offer.code};
}
