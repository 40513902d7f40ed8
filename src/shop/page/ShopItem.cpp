/*
 * Holds what a shop card shows and words its prices. Setup copies the pack and picks a first
 * price; the host may later replace it with the store's text or go back to the server's, and marks
 * the card busy while a purchase runs.
 */
#include "shop/page/ShopItem.h"

#include "foundation/text/CurrencyFormatter.h"

namespace {

/// A pack paid in the game's money, by its cost in that money: toman would promise a price in real money.
std::optional<QString> CostText(const ShopPackageDto& package) {
    if (!package.cost || !package.cost->amount) {
        return std::nullopt;
    }
    const QString& code = package.cost->currencyCode;
    return CurrencyFormatter::FormatAmount(Decimal(*package.cost->amount), code) + u' ' + ShopItem::UnitOf(code, {});
}

} // namespace

void ShopItem::Setup(const ShopPackageDto& package, BuyHandler onBuy) {
    _package = package;
    _onBuy = std::move(onBuy);
    if (package.cost) {
        if (!package.IapProductId().isEmpty()) {
            // A store's pack that the server gave no price waits for the store's.
            _price = package.price ? TomanText(*package.price) : u"..."_s;
        } else {
            // Without an amount the price stays as it was.
            _price = CostText(package).value_or(_price);
        }
    }
    // A missing percentage compares as not above 0 and leaves the text empty; 20 gives "%20" above
    // the word, as the first % stays literal.
    _discount = package.discountPercent > 0 ? u"%%1\nتخفیف"_s.arg(*package.discountPercent) : QString();
    const bool showsOriginalPrice = package.originalPrice && (package.cost || ShowsOriginalPriceWithoutCost());
    _originalPrice = showsOriginalPrice ? TomanText(*package.originalPrice) : QString();
    _busy = false;
    // Must follow the copy into _package, which ShopPackageItem reads here through GetPackage.
    ShowContents();
    emit changed();
}

void ShopItem::SetIapPrice(const QString& price) {
    _price = CurrencyFormatter::FixPriceForRtl(price);
    emit changed();
}

void ShopItem::SetPriceFromServer() {
    _price = _package.price ? TomanText(*_package.price) : CostText(_package).value_or(_price);
    emit changed();
}

void ShopItem::SetBusy(bool busy) {
    if (busy != _busy) {
        _busy = busy;
        emit changed();
    }
}

void ShopItem::SetScale(double scale) {
    if (scale != _scale) {
        _scale = scale;
        emit scaleChanged();
    }
}

void ShopItem::Buy() {
    // The shop page sets the busy mark inside this call, so a second tap ends here.
    if (_onBuy && !_busy) {
        _onBuy(this);
    }
}

QString ShopItem::UnitOf(const QString& currencyCode, const QString& currencyName) {
    // Coins and cash come first, so that a name passed in can't replace the game's own word.
    if (CurrencyFormatter::IsCoin(currencyCode)) {
        return u"سکه"_s;
    }
    if (CurrencyFormatter::IsCash(currencyCode)) {
        return u"ارز"_s;
    }
    return currencyName.isEmpty() ? CurrencyFormatter::GetCurrencyName(currencyCode) : currencyName;
}

QString ShopItem::TomanText(qint64 toman) {
    return CurrencyFormatter::FixPriceForRtl(CurrencyFormatter::GroupThousands(toman) + u" تومان"_s);
}
