#include "market/buy/TransferPlayerCard.h"

#include "foundation/http/ServerClock.h"
#include "foundation/text/CurrencyFormatter.h"
#include "market/buy/MarketPlayer.h"
#include "market/format/MarketCountdown.h"
#include "market/format/TransferBidRules.h"
#include "market/format/TransferMarketFormat.h"

namespace {

const QString DeadlinePassed = u"مهلت خرید پایان یافت"_s;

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

} // namespace

TransferPlayerCard TransferPlayerCard::Setup(BuyListSlotDto slot) {
    TransferPlayerCard card = Identity(std::move(slot));
    card.canOffer = TransferBidRules::CanOffer(card.slot);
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

TransferPlayerCard TransferPlayerCard::Identity(BuyListSlotDto slot) {
    TransferPlayerCard card;
    card.player = MarketPlayer::Of(slot.name, slot.power, slot.imageUrl, slot.position, slot.positionBucket);
    card.age = TransferMarketFormat::AgeLabel(slot.age);
    card.price = Amount(slot, slot.price);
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
    _hasExpired = _hasExpired || (HasDeadline() && remaining <= 0s);
    const QString countdown = _hasExpired ? DeadlinePassed : MarketCountdown::Text(remaining);
    if (isPreview) {
        const bool isEndingSoon = HasDeadline() && ServerClock::IsSynced() && remaining > 0s && remaining <= EndingSoon;
        endingSoon = isEndingSoon ? u"پایان پیشنهاد: "_s + countdown : QString();
        marketStatus = !HasDeadline() || isEndingSoon ? QString()
                       : _hasExpired                  ? countdown
                                                      : u"زمان باقی‌مانده پیشنهاد: "_s + countdown;
    } else {
        highestOffer = slot.highestOfferAmount > 0 ? u"بالاترین پیشنهاد: "_s + Amount(slot, slot.highestOfferAmount)
                       : canOffer                  ? u"هنوز پیشنهادی ثبت نشده؛ اولین پیشنهاد را بده"_s
                                                   : u"با خرید فوری، بازیکن به تیم تو اضافه می‌شود"_s;
        minimumOffer = canOffer ? u"حداقل پیشنهاد: "_s + Amount(slot, TransferBidRules::Minimum(slot)) : QString();
        deadline = !HasDeadline() ? QString() : _hasExpired ? countdown : u"مهلت: "_s + countdown;
    }
    RefreshButtons();
}

void TransferPlayerCard::SetBusy(bool isBusy) {
    _isBusy = isBusy;
    RefreshButtons();
}

void TransferPlayerCard::RefreshButtons() {
    canBuy = !_isBusy && !_hasExpired &&
             (!HasDeadline() || (ServerClock::IsSynced() && ServerClock::Until(*slot.expiresAt) > 0s));
}
