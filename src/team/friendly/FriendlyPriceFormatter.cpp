#include "team/friendly/FriendlyPriceFormatter.h"

#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/PersianDigits.h"

QString FriendlyPriceFormatter::Format(qint64 price, const QString& currencyCode) {
    return ToPersianDigits(CurrencyFormatter::FormatAmount(price, currencyCode));
}
