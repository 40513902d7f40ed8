#pragma once

#include <QString>

namespace FriendlyPriceFormatter {

/// As every price is written, for the right-to-left label.
QString Format(qint64 price, const QString& currencyCode);

} // namespace FriendlyPriceFormatter
