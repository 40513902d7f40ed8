#pragma once

#include <QString>

namespace PersianFloatNumberFixer {

/// Puts the fraction first for the right-to-left label, and drops a fraction of zero: 12.5 gives 5.12, 12.0 gives 12.
QString Fix(const QString& raw);
QString Fix(float number, int decimals);

} // namespace PersianFloatNumberFixer
