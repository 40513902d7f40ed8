#include "shop/page/StarterPackItemController.h"

#include "foundation/text/CurrencyFormatter.h"

void StarterPackItemController::ShowContents() {
    // Of several coin or cash items, the last one is shown.
    for (const ShopPackageItemDto& item : GetPackage().items) {
        const QString amount = CurrencyFormatter::FormatAmount(Decimal(item.amount), item.currencyCode);
        if (CurrencyFormatter::IsCoin(item.currencyCode)) {
            _coinAmount = amount + u" سکه"_s;
        } else if (CurrencyFormatter::IsCash(item.currencyCode)) {
            _cashAmount = amount + u" ارز"_s;
        }
    }
}
