#pragma once

#include <QString>

namespace FriendlyPriceFormatter {

/// In Persian digits, for the right-to-left label.
QString Format(qint64 price, const QString& currencyCode);

} // namespace FriendlyPriceFormatter
