#include "market/format/TransferBidRules.h"

#include <algorithm>
#include <limits>

namespace TransferBidRules {

namespace {

constexpr qint64 Largest = std::numeric_limits<qint64>::max();
constexpr qint64 Smallest = std::numeric_limits<qint64>::min();

qint64 SaturatingAdd(qint64 value, qint64 delta) {
    if (delta > 0 && value > Largest - delta) {
        return Largest;
    }
    if (delta < 0 && value < Smallest - delta) {
        return Smallest;
    }
    return value + delta;
}

/// Without a sale mode of its own, a star sells only at once.
QString SaleMode(const BuyListSlotDto& slot) {
    if (!slot.saleMode.isEmpty()) {
        return slot.saleMode;
    }
    return slot.isStar ? u"instant_buy"_s : u"offer"_s;
}

qint64 WithinBounds(const BuyListSlotDto& slot, qint64 bid) {
    return std::clamp(bid, Minimum(slot), slot.price);
}

} // namespace

bool CanOffer(const BuyListSlotDto& slot) {
    // A discount is for buying at once, unless the listing names a lowest bid of its own.
    const bool isDiscountWithoutMinimum = slot.isDiscounted && slot.minOffer < 1;
    return slot.price >= 1 && SaleMode(slot) != u"instant_buy" && !isDiscountWithoutMinimum &&
           Minimum(slot) <= slot.price;
}

qint64 Minimum(const BuyListSlotDto& slot) {
    if (slot.minOffer >= 1) {
        return slot.minOffer;
    }
    const qint64 basis = slot.formulaPrice >= 1 ? slot.formulaPrice : slot.price;
    // 85 % rounded up, in whole numbers, as a double would drop digits of a large amount.
    const qint64 share = basis / 100 * 85 + (basis % 100 * 85 + 99) / 100;
    return std::max<qint64>(share, 1);
}

qint64 Opening(const BuyListSlotDto& slot) {
    if (!CanOffer(slot)) {
        return 0;
    }
    return WithinBounds(slot, slot.highestOfferAmount >= 1 ? SaturatingAdd(slot.highestOfferAmount, CashStep)
                                                           : Minimum(slot));
}

qint64 Adjust(const BuyListSlotDto& slot, qint64 current, qint64 delta) {
    return CanOffer(slot) ? WithinBounds(slot, SaturatingAdd(current, delta)) : 0;
}

} // namespace TransferBidRules
