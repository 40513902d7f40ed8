#pragma once

#include <QString>

/// Numbers as the wire and the formatters write them: ASCII digits and a point, whatever the device's language.
/// Rounding works on the number as it is written (72.05f is 72.05, not 72.0499...), and halves go away from zero.
namespace NumberFormat {

/// The fewest digits that read back as the same value: 0.35.
QString Shortest(float value);
QString Shortest(double value);

/// Exactly that many decimals, as "F1" or "0.00" give: 72.0.
QString Fixed(float value, int decimals);
QString Fixed(double value, int decimals);

/// At most that many decimals, as "0.##" gives: 72, 7.46.
QString UpTo(float value, int decimals);
QString UpTo(double value, int decimals);

/// 1,250,000
QString Grouped(qint64 value);

} // namespace NumberFormat
