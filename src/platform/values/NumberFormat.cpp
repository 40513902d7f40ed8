/*
 * Turns floating-point numbers into text by way of their shortest form. WriteShortest makes that
 * form; WriteUpTo and WriteFixed parse it as a Decimal and round there, so that binary fractions
 * don't sway the rounding.
 */
#include "platform/values/NumberFormat.h"

#include "platform/values/Decimal.h"

#include <QLocale>

#include <array>
#include <charconv>

namespace {

QString WriteShortest(auto value) {
    std::array<char, 32> buffer{};
    // Also bounds the length of fixed notation: 1e300 written out wouldn't fit the buffer.
    const bool isPlain = value == 0 || (qAbs(value) >= 1e-5 && qAbs(value) < 1e15);
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::general;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, format).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString WriteUpTo(const QString& shortest, int decimals) {
    const std::optional<Decimal> value = Decimal::Parse(shortest);
    // Parse gives none for nan, inf or 1e+30, so these go out in their shortest form.
    return value ? value->Rounded(decimals).WithoutTrailingZeros().ToString() : shortest;
}

QString WriteFixed(const QString& shortest, int decimals) {
    const std::optional<Decimal> value = Decimal::Parse(shortest);
    if (!value) {
        return shortest;
    }
    const QString text = value->Rounded(decimals).ToString();
    if (decimals == 0) {
        return text;
    }
    // Rounded doesn't add decimals, so 72 comes back without a point. The empty part after it is
    // padded, which gives 72.0 for one decimal.
    return text.section(u'.', 0, 0) + u'.' + text.section(u'.', 1).leftJustified(decimals, u'0');
}

} // namespace

QString NumberFormat::Shortest(float value) {
    return WriteShortest(value);
}

QString NumberFormat::Shortest(double value) {
    return WriteShortest(value);
}

QString NumberFormat::Fixed(float value, int decimals) {
    return WriteFixed(Shortest(value), decimals);
}

QString NumberFormat::Fixed(double value, int decimals) {
    return WriteFixed(Shortest(value), decimals);
}

QString NumberFormat::UpTo(float value, int decimals) {
    return WriteUpTo(Shortest(value), decimals);
}

QString NumberFormat::UpTo(double value, int decimals) {
    return WriteUpTo(Shortest(value), decimals);
}

QString NumberFormat::Grouped(qint64 value) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}
