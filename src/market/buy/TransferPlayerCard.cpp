/*
 * Turns a listing of the buy list into the texts and flags of its card. Both setups start from the
 * same identity, add what their kind of card shows, and end with a first tick, so that the
 * deadline and `canBuy` are right before the host's clock runs. Later ticks and busy changes touch
 * only the state that depends on time or on a running request.
 */
#include "market/buy/TransferPlayerCard.h"

#include "foundation/http/ServerClock.h"
#include "foundation/text/CurrencyFormatter.h"
#include "market/buy/MarketPlayer.h"
#include "market/format/MarketCountdown.h"
#include "market/format/TransferBidRules.h"
#include "market/format/TransferMarketFormat.h"

namespace {

// Superstar comes before discount, and a discount joins its ribbon only when the percentage is
// above zero: 20 gives the combined text, none or 0 the plain one. A special listing that is
// neither superstar nor discounted is left with the star's text.
QString RibbonOf(const BuyListSlotDto& slot) {
    const QString percent = slot.discountPercent ? QString::number(*slot.discountPercent) : QString();
    if (slot.isSuperstar) {
        return slot.isDiscounted && slot.discountPercent.value_or(0) > 0 ? u"سوپراستار · %1% تخفیف"_s.arg(percent)
                                                                         : u"سوپراستار"_s;
    }
    return slot.isDiscounted ? percent + u"% تخفیف"_s : u"ستارهٔ هفته"_s;
}

QString Amount(const BuyListSlotDto& slot, qint64 amount) {
    return TransferMarketFormat::Amount(amount, slot.currency);
}

// Without a bid so far, the text invites a first one only where bids are taken; elsewhere it
// speaks of the instant buy.
QString HighestOffer(const BuyListSlotDto& slot, bool canOffer) {
    if (slot.highestOfferAmount > 0) {
        return u"بالاترین پیشنهاد: "_s + Amount(slot, slot.highestOfferAmount);
    }
    return canOffer ? u"هنوز پیشنهادی ثبت نشده؛ اولین پیشنهاد را بده"_s
                    : u"با خرید فوری، بازیکن به تیم تو اضافه می‌شود"_s;
}

} // namespace

TransferPlayerCard TransferPlayerCard::Setup(BuyListSlotDto slot) {
    TransferPlayerCard card = Identity(std::move(slot));
    // Must come before the two texts below, which depend on it. A listing that takes no bids keeps
    // an empty `minimumOffer`, so that part stays hidden.
    card.canOffer = TransferBidRules::CanOffer(card.slot);
    card.highestOffer = HighestOffer(card.slot, card.canOffer);
    if (card.canOffer) {
        card.minimumOffer = u"حداقل پیشنهاد: "_s + Amount(card.slot, TransferBidRules::Minimum(card.slot));
    }
    card.instantBuyText = u"خرید فوری"_s;
    card.Tick();
    return card;
}

TransferPlayerCard TransferPlayerCard::SetupPreview(BuyListSlotDto slot, bool buysAtOnce) {
    TransferPlayerCard card = Identity(std::move(slot));
    card.isPreview = true;
    card.showsView = buysAtOnce;
    card.instantBuyText = buysAtOnce ? u"خرید فوری"_s : u"نمایش در بازار"_s;
    card.Tick();
    return card;
}

// Every text is read from `slot` before it is moved into the card at the end; a read after that
// move would find emptied strings.
TransferPlayerCard TransferPlayerCard::Identity(BuyListSlotDto slot) {
    TransferPlayerCard card;
    card.player = MarketPlayer::Of(slot.name, slot.power, slot.imageUrl, slot.position, slot.positionBucket);
    card.age = TransferMarketFormat::AgeLabel(slot.age);
    card.price = Amount(slot, slot.price);
    // An old price is shown only when it is really higher: 900 against a price of 700 appears, 700
    // against 700 doesn't.
    if (slot.displayPrice && slot.price < *slot.displayPrice) {
        card.previousPrice = Amount(slot, *slot.displayPrice);
    }
    card.priceColor = TransferMarketFormat::AmountColor(slot.currency);
    card.isCoin = CurrencyFormatter::IsCoin(slot.currency);
    card.isSpecial = slot.isStar || slot.isSuperstar || slot.isDiscounted;
    card.ribbon = card.isSpecial ? RibbonOf(slot) : QString();
    card.slot = std::move(slot);
    return card;
}

void TransferPlayerCard::Tick() {
    const TimeSpan remaining = HasDeadline() ? ServerClock::Until(*slot.expiresAt) : TimeSpan();
    // Once expired, a card stays expired, even if a later reading of the clock leaves time again.
    // The zero that stands in for a missing deadline must not count, hence the second test of
    // `HasDeadline`.
    _hasExpired = _hasExpired || (HasDeadline() && remaining <= 0s);
    const QString countdown = MarketCountdown::Text(remaining);
    // Exactly one hour left already counts as ending soon, zero no longer does. The strip and the
    // ordinary status exclude each other, so the countdown never appears twice.
    const bool isEndingSoon =
        isPreview && HasDeadline() && ServerClock::IsSynced() && remaining > 0s && remaining <= EndingSoon;
    endingSoon = isEndingSoon ? u"پایان پیشنهاد: "_s + countdown : QString();
    QString status;
    if (HasDeadline() && !isEndingSoon) {
        status = _hasExpired
                     ? u"مهلت خرید پایان یافت"_s
                     : (isPreview ? u"زمان باقی‌مانده پیشنهاد: "_s : u"مهلت: "_s) + countdown;
    }
    if (isPreview) {
        marketStatus = status;
    } else {
        deadline = status;
    }
    canBuy = CanBuy();
}

void TransferPlayerCard::SetBusy(bool isBusy) {
    _isBusy = isBusy;
    // Refreshed here so that the button follows at once instead of at the next tick, which a card
    // without a deadline may never get.
    canBuy = CanBuy();
}

bool TransferPlayerCard::CanBuy() const {
    return !_isBusy && !_hasExpired &&
           (!HasDeadline() || (ServerClock::IsSynced() && ServerClock::Until(*slot.expiresAt) > 0s));
}
