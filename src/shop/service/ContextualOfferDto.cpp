/*
 * Checks an offer in two steps: first the fields that both kinds need, then the rules of its own
 * kind. A kind other than the two known ones is invalid.
 */
#include "shop/service/ContextualOfferDto.h"

namespace {

// The optionals are tested for presence, not value: even a price of 0 makes a reminder invalid.
bool IsReminderValid(const ContextualOfferDto& offer) {
    return offer.packageCode.isEmpty() && offer.iapProductId.isEmpty() && offer.currencyCode.isEmpty() &&
           !offer.rewardAmount && !offer.comparisonRewardAmount && !offer.price && !offer.originalPrice &&
           !offer.discountPercent;
}

bool IsPackValid(const ContextualOfferDto& offer) {
    if (offer.packageCode.isEmpty() || offer.iapProductId.isEmpty() ||
        (offer.currencyCode != u"COIN" && offer.currencyCode != u"CASH") || offer.rewardAmount.value_or(0) < 1 ||
        offer.price.value_or(0) < 1) {
        return false;
    }
    // The reward and the price are known to be set from here on, so they can be dereferenced. With
    // a reward of 500, a comparison of 499 passes and 500 fails.
    const std::optional<qint64>& comparison = offer.comparisonRewardAmount;
    const std::optional<int>& discount = offer.discountPercent;
    return (!comparison || (*comparison >= 0 && *comparison < *offer.rewardAmount)) &&
           (!offer.originalPrice || *offer.originalPrice > *offer.price) &&
           (!discount || (*discount >= 0 && *discount <= 99));
}

} // namespace

bool ContextualOfferDto::IsValid() const {
    const Instant missing;
    // A missing expiry needs no test of its own: as the earliest instant, it can't be after the
    // start.
    if (activationId.isEmpty() || campaignCode.isEmpty() || offerType.isEmpty() || !context ||
        context->contextKey.isEmpty() || startedAt == missing || expiresAt <= startedAt || serverTime == missing) {
        return false;
    }
    if (kind == u"reminder") {
        return IsReminderValid(*this);
    }
    return kind == u"iap" && IsPackValid(*this);
}
