#pragma once

#include "platform/values/Decimal.h"

#include <optional>

namespace CurrencyFormatter {

bool IsCash(const QString& currencyCode);
bool IsCoin(const QString& currencyCode);

/// Empty for a currency that is neither cash nor coin.
QString GetCurrencyName(const QString& currencyCode);

/// Cash in words of scale, anything else as plain digits.
QString FormatAmount(Decimal amount, const QString& currencyCode);
QString GroupThousands(qint64 amount);

/// Reverses the groups of each number with commas, for the right-to-left label.
QString FixPriceForRtl(const QString& price);

/// Rewrites the first number and every rial word of a store's price text.
QString ConvertRialToToman(const QString& rialPrice);

/// The first number of a store's price text, in the price's own unit.
std::optional<qint64> TryParseAmount(const QString& price);

/// The ASCII and Persian digits of a text, all as ASCII.
QString NormalizeDigits(const QString& value);

} // namespace CurrencyFormatter
