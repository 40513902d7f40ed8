/*
 * Picks the special offers out of a buy list and describes them for analytics. `IsCandidate` is
 * the single gate; `Type` and `Card` don't repeat its checks, so they mean something only for a
 * listing that has passed it.
 */
#include "market/offers/MarketOfferPolicy.h"

#include <QSet>

namespace MarketOfferPolicy {

bool IsCandidate(const BuyListSlotDto& slot, Instant now) {
    // The test for a missing expiry must stand before the comparison that dereferences it. A
    // listing that expires exactly now is already out.
    if (slot.listingId.isEmpty() || slot.currency != u"CASH" || slot.price < 1 || !slot.expiresAt ||
        *slot.expiresAt <= now) {
        return false;
    }
    // A superstar without a campaign is no offer, however it is priced.
    if (slot.isSuperstar) {
        return !slot.superstarCampaignId.isEmpty();
    }
    // A percentage alone isn't enough: 20 % with a display price equal to the price is refused,
    // and so are 0 and 100 %.
    const bool isRealDiscount = slot.discountPercent && *slot.discountPercent >= 1 && *slot.discountPercent <= 99 &&
                                slot.displayPrice && *slot.displayPrice > slot.price;
    return slot.isDiscounted && slot.isSystem && !slot.isStar && isRealDiscount;
}

QList<BuyListSlotDto> Candidates(const QList<BuyListSlotDto>& listingSlots, Instant now) {
    QList<BuyListSlotDto> candidates;
    QSet<QString> listingIds;
    for (const BuyListSlotDto& slot : listingSlots) {
        // An id is remembered only once its listing qualifies, so a rejected entry doesn't block a
        // later valid one with the same id.
        if (IsCandidate(slot, now) && !listingIds.contains(slot.listingId)) {
            listingIds.insert(slot.listingId);
            candidates.append(slot);
        }
    }
    return candidates;
}

QString Type(const BuyListSlotDto& slot) {
    return slot.isSuperstar ? u"superstar"_s : u"system_player_discount"_s;
}

MarketOfferCard Card(const BuyListSlotDto& slot) {
    return {.listingId = slot.listingId,
            .offerType = Type(slot),
            .price = slot.price,
            .discountPercent = slot.discountPercent,
            .originalPrice = slot.displayPrice};
}

} // namespace MarketOfferPolicy
