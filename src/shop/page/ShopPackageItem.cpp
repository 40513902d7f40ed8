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
    const ShopPackageItemDto& item = package.items.first();
    QString unit = CurrencyFormatter::IsCoin(item.currencyCode)   ? u"سکه"_s
                   : CurrencyFormatter::IsCash(item.currencyCode) ? u"ارز"_s
                                                                  : item.currencyName;
    if (unit.isEmpty()) {
        unit = CurrencyFormatter::GetCurrencyName(item.currencyCode);
    }
    return CurrencyFormatter::FormatAmount(Decimal(item.amount), item.currencyCode) + u' ' + unit;
}
