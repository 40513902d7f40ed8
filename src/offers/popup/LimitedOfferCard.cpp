/*
 * Prepares an offer's texts, prices and rewards once in Setup, then follows the time with a
 * one-second countdown. Whether it can be bought is not stored but worked out on each read from
 * the store's price, the shared purchase state and the server clock, so the changed signal has to
 * prompt those reads. Setup comes before SetStorePrice, because it clears the store's
 * availability.
 */
#include "offers/popup/LimitedOfferCard.h"

#include "foundation/http/ServerClock.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/Isolation.h"
#include "offers/popup/OfferPurchases.h"
#include "shop/service/LimitedOfferPolicy.h"

namespace {

/// Server texts, shown as they are by a label of their own.
QString Blanked(const QString& text) {
    // Text of nothing but spaces becomes empty; other text keeps its spaces.
    return text.trimmed().isEmpty() ? QString() : text;
}

QString Toman(qint64 amount) {
    return CurrencyFormatter::FixPriceForRtl(CurrencyFormatter::GroupThousands(amount) + u" تومان"_s);
}

QString Amount(qint64 amount, const ShopPackageItemDto& item) {
    // The item's own currency name wins over the one known for its code. It is isolated so that
    // its writing direction does not disturb the amount beside it.
    const QString name = item.currencyName.trimmed().isEmpty() ? CurrencyFormatter::GetCurrencyName(item.currencyCode)
                                                               : Isolated(item.currencyName);
    return CurrencyFormatter::FixPriceForRtl(CurrencyFormatter::FormatAmount(Decimal(amount), item.currencyCode) +
                                             u' ' + name);
}

QString IconOf(const QString& currencyCode) {
    if (CurrencyFormatter::IsCash(currencyCode)) {
        return u"cash"_s;
    }
    return CurrencyFormatter::IsCoin(currencyCode) ? u"coin"_s : QString();
}

} // namespace

LimitedOfferCard::LimitedOfferCard(const Page* page) : _countdown(page) {
    if (auto* purchases = ServiceLocator::TryFind<OfferPurchases>()) {
        // An offer that ran out meanwhile is reported at the next tick, once its purchase has had its say.
        connect(purchases, &OfferPurchases::changed, this, &LimitedOfferCard::changed);
    }
}

void LimitedOfferCard::Setup(LimitedOfferDto offer, Action<> onBuy, Action<> onExpired) {
    _offer = std::move(offer);
    _onBuy = std::move(onBuy);
    _onExpired = std::move(onExpired);
    // A card set up again must wait for the price of its new offer before it can be bought.
    _storeAvailable = false;
    _name = Blanked(_offer->name);
    _description = Blanked(_offer->description);
    _badge = Blanked(_offer->badge);
    // A missing, zero or negative discount gives no text; 25 gives a text that begins with "25%".
    _discount = _offer->discountPercent.value_or(0) > 0 ? u"%1% تخفیف"_s.arg(*_offer->discountPercent) : QString();
    // This stands until the store tells its price: the offer's own price first, then the amount of
    // its cost, else a dash. A price of 0 counts as a price.
    const std::optional<qint64> price = _offer->price  ? _offer->price
                                        : _offer->cost ? _offer->cost->amount
                                                       : std::nullopt;
    _price = price ? Toman(*price) : u"—"_s;
    _originalPrice = _offer->originalPrice ? Toman(*_offer->originalPrice) : QString();
    BuildRewards();
    // Started before the first RefreshTimer, which returns at once while the countdown is not
    // running.
    _countdown.Every(std::chrono::seconds(1), [this] { RefreshTimer(); });
    RefreshTimer();
    emit changed();
}

void LimitedOfferCard::SetStorePrice(const QString& price) {
    // A blank price blocks buying but leaves the price text as it was.
    _storeAvailable = !price.trimmed().isEmpty();
    if (_storeAvailable) {
        _price = CurrencyFormatter::FixPriceForRtl(price);
    }
    emit changed();
}

bool LimitedOfferCard::IsBusy() const {
    const auto* purchases = ServiceLocator::TryFind<OfferPurchases>();
    return _offer && purchases && purchases->IsBuying(*_offer);
}

bool LimitedOfferCard::CanBuy() const {
    // Until the clock is synced with the server, the check of the offer's times below could not be
    // relied on.
    if (!_offer || !_storeAvailable || IsBusy() || !ServerClock::IsSynced()) {
        return false;
    }
    const Instant now = ServerClock::UtcNow();
    return _offer->startsAt <= now && now < _offer->expiresAt;
}

void LimitedOfferCard::HandleBuy() {
    // Checked again at the press, since the offer may have ended or a purchase begun since the
    // button was last drawn.
    if (CanBuy() && _onBuy) {
        _onBuy();
    }
}

void LimitedOfferCard::BuildRewards() {
    // The offer has one comparison amount, which is repeated in each reward row in that row's own
    // currency.
    const std::optional<qint64> previous =
        _offer->contextualOffer ? _offer->contextualOffer->comparisonRewardAmount : std::nullopt;
    QList<LimitedOfferRewardRow> rows;
    for (const ShopPackageItemDto& item : _offer->items) {
        rows.append({.currencyCode = item.currencyCode,
                     .text = Amount(item.amount, item),
                     .previousText = previous ? Amount(*previous, item) : QString(),
                     .icon = IconOf(item.currencyCode)});
    }
    _rewards.Set(std::move(rows));
}

void LimitedOfferCard::RefreshTimer() {
    if (!_offer || !_countdown.IsRunning()) {
        return;
    }
    const Instant now = ServerClock::UtcNow();
    if (QString remaining = LimitedOfferPolicy::FormatRemainingForRtl(_offer->expiresAt, now);
        remaining != _remaining) {
        _remaining = std::move(remaining);
        emit remainingChanged();
    }
    // Held off while the offer is being bought: the card reports it once that purchase has ended.
    if (now >= _offer->expiresAt && !IsBusy()) {
        // Stopped before the callback, so the check at the top turns away further calls and the
        // expiry is reported once for each Setup.
        _countdown.Stop();
        if (_onExpired) {
            _onExpired();
        }
    }
    // Sent on each tick even if the text is the same, because the start, the expiry and the
    // clock's sync change CanBuy without a signal of their own.
    emit changed();
}
