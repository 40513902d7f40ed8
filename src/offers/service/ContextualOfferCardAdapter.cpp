/*
 * Copies a contextual offer into the shape of a shop offer. The original travels along, and the
 * queue and the purchases read their identity from it.
 */
#include "offers/service/ContextualOfferCardAdapter.h"

#include "offers/service/OfferCopy.h"

std::optional<LimitedOfferDto> ContextualOfferCardAdapter::Create(const ContextualOfferDto& offer) {
    // The reward amount is dereferenced further down without a test of its own and relies on this
    // check.
    if (!offer.IsValid() || offer.kind != u"iap") {
        return std::nullopt;
    }
    LimitedOfferDto card;
    // The card gets no shopPackageId, so the queue must judge it by this field.
    card.contextualOffer = offer;
    card.code = offer.packageCode;
    card.packageType = ShopPackageTypes::ContextualOffer;
    card.name = OfferCopy::Title(offer.offerType);
    card.description = offer.description;
    card.startsAt = offer.startedAt;
    card.expiresAt = offer.expiresAt;
    card.price = offer.price;
    card.originalPrice = offer.originalPrice;
    card.discountPercent = offer.discountPercent;
    card.badge = u"پیشنهاد محدود"_s;
    card.oneTimePurchase = true;
    card.cost = ShopPackageCostDto{.amount = offer.price, .iapProductId = offer.iapProductId};
    card.items = {ShopPackageItemDto{.currencyCode = offer.currencyCode, .amount = *offer.rewardAmount}};
    return card;
}
