/*
 * Keeps a number as whole units and a scale, 12.50 being 1250 with scale 2, and calculates in
 * 128-bit integers. Parse, operator+ and DividedByPowerOfTen can produce more digits than a value
 * may keep, so they pass their result through Fit, which rounds decimals away or gives up.
 */
#include "platform/values/Decimal.h"

#include "platform/core/Strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr int MaxScale = 28;
// Two numbers of 37 digits add up without overflow: 2e37 is below the 1.7e38 that a signed 128-bit
// integer holds.
constexpr int WorkingDigits = 37;
constexpr __int128 MaxUnits = (__int128(1) << 96) - 1;

constexpr __int128 PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

constexpr __int128 Magnitude(__int128 units) {
    return units < 0 ? -units : units;
}

// Half the divisor is added before the truncating division: 7205 less one digit is (7205 + 5) / 10
// = 721, and -7205 gives -721.
__int128 DropDigits(__int128 units, int count) {
    if (count > WorkingDigits) {
        return 0;
    }
    const __int128 divisor = PowerOfTen(count);
    return (units + (units < 0 ? -divisor : divisor) / 2) / divisor;
}

int DigitCount(__int128 units) {
    return units == 0 ? 0 : 1 + DigitCount(units / 10);
}

} // namespace

std::optional<Decimal> Decimal::Parse(const QString& text) {
    // Records are read on workers too, which share nothing with the main thread.
    static thread_local const QRegularExpression pattern(
        uR"(^\s*([+-]?)(?=\.?[0-9])([0-9,]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]{1,3}))?([+-]?)\s*$)"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    const QString sign = match.captured(1) + match.captured(5);
    if (!match.hasMatch() || sign.size() > 1) {
        return std::nullopt;
    }

    Units units = 0;
    int scale = static_cast<int>(match.capturedLength(3)) - match.captured(4).toInt();
    for (const QChar digit : match.captured(2).remove(u',') + match.captured(3)) {
        if (units < PowerOfTen(WorkingDigits - 1)) {
            units = units * 10 + digit.digitValue();
        } else {
            // A digit beyond the working space is dropped. The lower scale makes up for it, and
            // below zero it stands for zeros still to be appended.
            --scale;
        }
    }
    // 1.5e3 arrives as 15 with scale -2 and becomes 1500. Stopping above MaxUnits keeps 1e999 from
    // overflowing; its scale stays negative, which Fit refuses.
    for (; scale < 0 && units <= MaxUnits; ++scale) {
        units *= 10;
    }
    return Fit(sign == u"-" ? -units : units, scale);
}

QString Decimal::ToString() const {
    QString text;
    // Goes on until a digit stands before the point: 5 with scale 2 gives 005, then 0.05.
    for (Units rest = Magnitude(_units); rest != 0 || text.size() <= _scale; rest /= 10) {
        text.prepend(QChar(u'0' + static_cast<int>(rest % 10)));
    }
    if (_scale > 0) {
        text.insert(text.size() - _scale, u'.');
    }
    return _units < 0 ? u'-' + text : text;
}

double Decimal::ToDouble() const {
    return ToString().toDouble();
}

qint64 Decimal::ToInt64() const {
    using Limits = std::numeric_limits<qint64>;
    return static_cast<qint64>(std::clamp<Units>(_units / PowerOfTen(_scale), Limits::min(), Limits::max()));
}

Decimal Decimal::Rounded(int decimals) const {
    return decimals < _scale ? Decimal(UnitsAt(decimals), decimals) : *this;
}

Decimal Decimal::WithoutTrailingZeros() const {
    return _scale > 0 && _units % 10 == 0 ? Decimal(_units / 10, _scale - 1).WithoutTrailingZeros() : *this;
}

Decimal Decimal::DividedByPowerOfTen(int exponent) const {
    return Fit(_units, _scale + exponent).value();
}

Decimal::Units Decimal::UnitsAt(int scale) const {
    return scale < _scale ? DropDigits(_units, _scale - scale) : _units * PowerOfTen(scale - _scale);
}

// Each try rounds the original units anew, so no digit is rounded twice. A negative scale skips
// the loop and gives none.
std::optional<Decimal> Decimal::Fit(Units units, int scale) {
    for (int dropped = std::max(0, scale - MaxScale); dropped <= scale; ++dropped) {
        if (const Units kept = DropDigits(units, dropped); Magnitude(kept) <= MaxUnits) {
            return Decimal(kept, scale - dropped);
        }
    }
    return std::nullopt;
}

Decimal operator+(Decimal left, Decimal right) {
    const int wholeDigits = std::max(DigitCount(left._units) - left._scale, DigitCount(right._units) - right._scale);
    // Keeps both sides within 37 digits once they share a scale: 21 whole digits leave room for 16
    // decimals.
    const int scale = std::min(std::max(left._scale, right._scale), WorkingDigits - wholeDigits);
    const std::optional<Decimal> sum = Decimal::Fit(left.UnitsAt(scale) + right.UnitsAt(scale), scale);
    if (!sum) {
        throw std::overflow_error("The sum is too large for a Decimal.");
    }
    return *sum;
}

std::strong_ordering operator<=>(Decimal left, Decimal right) {
    // Whole part and fraction are compared apart, as a large value widened to 28 decimals would
    // overflow. Both carry the sign, so -1.5 comes before -1.25.
    const auto split = [](Decimal value) {
        const Decimal::Units one = PowerOfTen(value._scale);
        return std::pair(value._units / one, value._units % one * PowerOfTen(MaxScale - value._scale));
    };
    return split(left) <=> split(right);
}
