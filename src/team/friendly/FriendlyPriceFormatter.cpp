/*
 * Hands the price unchanged to the currency formatter that it shares.
 */
#include "team/friendly/FriendlyPriceFormatter.h"

#include "foundation/text/CurrencyFormatter.h"

QString FriendlyPriceFormatter::Format(qint64 price, const QString& currencyCode) {
    return CurrencyFormatter::FormatAmount(price, currencyCode);
}
