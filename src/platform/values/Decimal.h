#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

/// An exact decimal number of up to 28 digits. It keeps its scale: 1500.50 equals 1500.5 but is written as it came.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto value) : _units(value) {}

    /// Allows white space around the number, a sign before or after it, commas between digits and an exponent.
    static std::optional<Decimal> Parse(const QString& text);

    /// Plain digits with a point, and as many decimals as the value carries.
    QString ToString() const;
    double ToDouble() const;

    /// The whole part, limited to what 64 bits hold.
    qint64 ToInt64() const;

    /// Halves go away from zero. A value with fewer decimals stays as it is.
    Decimal Rounded(int decimals) const;
    Decimal WithoutTrailingZeros() const;
    Decimal DividedByPowerOfTen(int exponent) const;

    Decimal operator-() const { return {-_units, _scale}; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right) { return left + -right; }
    friend std::strong_ordering operator<=>(Decimal left, Decimal right);
    friend bool operator==(Decimal left, Decimal right) { return std::is_eq(left <=> right); }

private:
    using Units = __int128;

    constexpr Decimal(Units units, int scale) : _units(units), _scale(scale) {}

    /// The value in units of another scale, rounded when that is coarser.
    Units UnitsAt(int scale) const;

    /// Gives up decimals until the digits fit; none when the whole part alone is too long.
    static std::optional<Decimal> Fit(Units units, int scale);

    Units _units = 0;
    int _scale = 0;
};
