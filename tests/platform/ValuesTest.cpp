/*
 * Checks how decimals, instants and numbers for display are read and written. Parsing cases are
 * pairs of input and expected text, which ExpectReadAs runs through Parse and ToString, so value,
 * scale and format are compared at once. The arithmetic and formatting tests then cover rounding,
 * overflow and limits.
 */
#include "platform/values/NumberFormat.h"
#include "support/Testing.h"

#include <QDateTime>

namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// For text known to be valid: value() throws when Parse gives nothing, which fails the test.
Decimal Number(const char* text) {
    return Decimal::Parse(QString::fromUtf8(text)).value();
}

// Works for a type whose static Parse gives an optional and which has ToString. An empty optional
// is compared as the word "refused".
template <class Value>
void ExpectReadAs(Cases cases) {
    for (const auto& [text, expected] : cases) {
        const std::optional<Value> value = Value::Parse(QString::fromUtf8(text));
        EXPECT_EQ(value ? value->ToString().toStdString() : "refused", expected) << text;
    }
}

TEST(Decimal, ReadsExactlyAndKeepsItsScale) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. The limit is 2^96 - 1, and one
    // more is refused. Past 28 decimal places digits are rounded away, so the long 0.666... ends
    // in 7 and 1e-999 becomes zero with 28 places. Negative zero loses its sign but keeps its
    // scale.
    ExpectReadAs<Decimal>({
        {"1500.50", "1500.50"},
        {" -1,250,000.5 ", "-1250000.5"},
        {"12-", "-12"},
        {"+.5", "0.5"},
        {"-0.00", "0.00"},
        {"1.5e3", "1500"},
        {"15E-4", "0.0015"},
        {"9007199254740993", "9007199254740993"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.6666666666666666666666666666666666666666666", "0.6666666666666666666666666667"},
        {"1e-999", "0.0000000000000000000000000000"},
        {"79228162514264337593543950336", "refused"},
        {"1e999", "refused"},
        {"", "refused"},
        {".", "refused"},
        {"-1-", "refused"},
        {"1.2.3", "refused"},
        {"۱۲", "refused"},
    });
}

TEST(Decimal, AddsComparesAndRoundsWithoutDrift) {
    EXPECT_EQ((Number("0.1") + Number("0.20")).ToString(), u"0.30"_s);
    EXPECT_EQ((Decimal(5) - Number("7.25")).ToString(), u"-2.25"_s);
    // The exact sum would need 57 digits, so the tiny part is rounded away. The next sum, 14e28,
    // is above the largest value near 7.9e28 and throws instead.
    EXPECT_EQ(Number("1e28") + Number("1e-28"), Number("1e28"));
    EXPECT_THROW(Number("7e28") + Number("7e28"), std::overflow_error);

    EXPECT_EQ(Number("1500.50"), Number("1500.5"));
    EXPECT_LT(Number("-1.5"), Number("-1.25"));
    EXPECT_LT(Number("-0.1"), Number("1e-28"));
    EXPECT_LT(Number("1e-28"), Number("7e28"));

    // Halves go away from zero on both sides: 2.5 becomes 3 and -2.45 becomes -2.5.
    EXPECT_EQ(Number("2.5").Rounded(0), Decimal(3));
    EXPECT_EQ(Number("-2.45").Rounded(1), Number("-2.5"));
    EXPECT_EQ(Decimal(1'250'000).DividedByPowerOfTen(6).WithoutTrailingZeros().ToString(), u"1.25"_s);
    // Conversion to an integer cuts towards zero, and a value too large for 64 bits stops at the
    // maximum.
    EXPECT_EQ(Number("-7.9").ToInt64(), -7);
    EXPECT_EQ(Number("1e25").ToInt64(), std::numeric_limits<qint64>::max());
}

TEST(Instant, ReadsWireTimesAsUtc) {
    // A time without an offset counts as UTC. An offset is subtracted, so 01:00 at +03:30 is 21:30
    // of the day before. Fractions are cut, not rounded, to seven digits, and dates with slashes
    // put the month first. A bare number is refused.
    ExpectReadAs<Instant>({
        {"2026-03-01T12:00:00", "2026-03-01T12:00:00Z"},
        {"2026-03-01 12:00", "2026-03-01T12:00:00Z"},
        {"2026-03-01", "2026-03-01T00:00:00Z"},
        {"2026-03-01T01:00:00.50+03:30", "2026-02-28T21:30:00.5Z"},
        {"2026-03-01T12:00:00-0800", "2026-03-01T20:00:00Z"},
        {"2026-03-01T12:00:59.999999999Z", "2026-03-01T12:00:59.9999999Z"},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
        {"Sun, 01 Mar 2026 12:00:00 GMT", "2026-03-01T12:00:00Z"},
        {"03/01/2026 12:00:00", "2026-03-01T12:00:00Z"},
        {"03/01/2026 15:30:00 +03:30", "2026-03-01T12:00:00Z"},
        {"2026-02-30T12:00:00Z", "refused"},
        {"2026-03-01T25:00:00Z", "refused"},
        {"1772366400", "refused"},
        {"", "refused"},
    });
}

TEST(Instant, CountsTicksFromYearOneAndShowsLocalTime) {
    const Instant time = Instant::Parse(u"2000-01-01T00:00:00.0000001Z"_s).value();
    // A tick is 100 ns. The 730,119 days from year 1 to 2000 at 864,000,000,000 ticks each, plus
    // the one tick in the text, give this count.
    EXPECT_EQ(time.Ticks(), 630'822'816'000'000'001);
    // Holds only where the process runs in a time zone 3:30 ahead of UTC.
    EXPECT_EQ(time.ToLocal().time(), QTime(3, 30));
}

TEST(NumberFormat, RoundsTheNumberAsItIsWrittenWithHalvesAwayFromZero) {
    using namespace NumberFormat;
    // Rounding starts from the shortest text of a number, not its binary value: 7.455f is stored
    // slightly below 7.455, yet gives 7.46. Fixed keeps its places and UpTo drops trailing zeros,
    // so 69.999 becomes 70. A result of zero has no minus sign.
    const std::initializer_list<std::pair<QString, const char*>> cases{
        {Shortest(0.35f), "0.35"},           {Shortest(1e6), "1000000"}, {Shortest(0.1 + 0.2), "0.30000000000000004"},
        {Fixed(72.05f, 1), "72.1"},          {Fixed(-0.25, 1), "-0.3"},  {Fixed(72.0, 2), "72.00"},
        {Fixed(99.96, 1), "100.0"},          {Fixed(2.5, 0), "3"},       {Fixed(-1e-9, 1), "0.0"},
        {UpTo(7.455f, 2), "7.46"},           {UpTo(69.999, 2), "70"},    {Grouped(999), "999"},
        {Grouped(-1'250'000), "-1,250,000"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text.toStdString(), expected);
    }
}

} // namespace
