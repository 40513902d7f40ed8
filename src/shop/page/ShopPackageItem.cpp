/*
 * Keeps the card's picture and words its amount, which is worked out anew each time ShopItem's
 * Setup calls ShowContents.
 */
#include "shop/page/ShopPackageItem.h"

#include "foundation/text/CurrencyFormatter.h"

void ShopPackageItem::SetIcon(const QString& icon) {
    _icon = icon;
    emit changed();
}

QString ShopPackageItem::AmountText(const ShopPackageDto& package) {
    if (package.items.isEmpty()) {
        return {};
    }
    // Further items of the pack don't show in the text.
    const ShopPackageItemDto& item = package.items.first();
    return CurrencyFormatter::FormatAmount(Decimal(item.amount), item.currencyCode) + u' ' +
           UnitOf(item.currencyCode, item.currencyName);
}
