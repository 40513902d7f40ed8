/*
 * Checks the formatters that put numbers, prices, formations, dates and countdowns in order for
 * right-to-left text. Many expected texts therefore look turned around: the parts swap places
 * while the digits within each part keep their order. The expectations about expiry rely on the
 * test's clock standing still between calls.
 */
#include "foundation/text/CashTextGenerator.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/FormationLabelFixer.h"
#include "foundation/text/LineupPowerFormatter.h"
#include "foundation/text/PersianDateFormatter.h"
#include "foundation/text/PersianDigits.h"
#include "foundation/text/PersianFloatNumberFixer.h"
#include "foundation/text/RtlCountdownFormatter.h"
#include "support/PlatformTest.h"

#include <QDateTime>

namespace {

using FormattersTest = PlatformTest;

// Takes a plain function pointer, so a lambda can be passed only if it captures nothing.
void ExpectTexts(QString (*format)(const QString&), std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [input, output] : cases) {
        EXPECT_EQ(format(QString::fromUtf8(input)), QString::fromUtf8(output)) << input;
    }
}

TEST_F(FormattersTest, AFractionComesFirstUnlessItIsZero) {
    ExpectTexts(PersianFloatNumberFixer::Fix, {{"12.05", "05.12"}, {"12.0", "12"}, {"0.5", "5.0"}, {"1.2.3", "1.2.3"}});
    // The float nearest to 72.45 lies slightly below it, and yet one decimal must give 72.5, shown
    // as 5.72. Rounding the exact binary value would give 72.4.
    EXPECT_EQ(PersianFloatNumberFixer::Fix(72.45f, 1), u"5.72"_s);
}

// 80 is written as 80.0 and then swapped, where Fix would drop the zero. A missing power and one
// that is not a number both become a dash.
TEST_F(FormattersTest, LineupPowerKeepsAZeroFraction) {
    EXPECT_EQ(LineupPowerFormatter::Format(80), u"قدرت 0.80"_s);
    EXPECT_EQ(LineupPowerFormatter::Format(std::nullopt), u"قدرت —"_s);
    EXPECT_EQ(LineupPowerFormatter::Format(qQNaN()), u"قدرت —"_s);
}

// 999999 is below a million, so it is counted in thousands; 999.999 then rounds to 1000 and does
// not move up a unit. Halves are rounded up, as 1005 shows: 1.005 becomes 1.01, displayed as 01.1.
// Negative amounts are not scaled.
TEST_F(FormattersTest, CashTakesItsUnitBeforeItIsRounded) {
    ExpectTexts([](const QString& cash) { return CashTextGenerator::CashToText(*Decimal::Parse(cash)); },
                {{"0", "0"},
                 {"999", "999"},
                 {"12.345", "35.12"},
                 {"1000", "1 هزار"},
                 {"1005", "01.1 هزار"},
                 {"999999", "1000 هزار"},
                 {"2345678", "35.2 میلیون"},
                 {"1000000000", "1 میلیارد"},
                 {"2500000000000", "5.2 همت"},
                 {"-1500", "-1500"}});
}

// The currency is recognised in any letter case. Coins keep their decimals as written, and a code
// that names both coin and cash counts as cash.
TEST_F(FormattersTest, OnlyCashIsScaledAndItsNameWins) {
    EXPECT_EQ(CurrencyFormatter::FormatAmount(1500, u"Cash"_s), u"5.1 هزار"_s);
    EXPECT_EQ(CurrencyFormatter::FormatAmount(*Decimal::Parse(u"1500.50"_s), u"COIN"_s), u"1500.50"_s);
    ExpectTexts(CurrencyFormatter::GetCurrencyName, {{"coin_cash", "ارز"}, {"GOLD_COIN", "سکه"}, {"gem", ""}});
}

TEST_F(FormattersTest, StorePricesAreReadInEitherKindOfDigits) {
    ExpectTexts(CurrencyFormatter::FixPriceForRtl,
                {{"1,250,000 تومان", "000,250,1 تومان"}, {"۱,۲۰۰ / 3,400", "۲۰۰,۱ / 400,3"}, {"۱۲٬۵۰۰", "۱۲٬۵۰۰"}});
    // The division by ten drops the remainder: 12,345 becomes 1,234. In a text with two prices
    // each is converted by itself. A twenty-digit number, too large for 64 bits, comes back
    // unchanged.
    ExpectTexts(CurrencyFormatter::ConvertRialToToman, {{"۱۲٬۳۴۵ ريال", "1,234 تومان"},
                                                        {"1,000 ریال / 2,000 ریال", "100 تومان / 2,000 تومان"},
                                                        {"١٢٠ ریال", "١٢٠ تومان"},
                                                        {"99999999999999999999", "99999999999999999999"}});
    EXPECT_EQ(CurrencyFormatter::TryParseAmount(u"۱۲٬۵۰۰ ریال"_s), 12500);
    EXPECT_EQ(CurrencyFormatter::TryParseAmount(u"ریال"_s), std::nullopt);
    EXPECT_EQ(ToPersianDigits(-1090), u"-۱۰۹۰"_s);
}

// Blanks move with their part, while a letter or an empty part leaves the whole text as it was.
TEST_F(FormattersTest, OnlyAFormationOfDigitsIsReversed) {
    ExpectTexts(FormationLabelFixer::FixForRtlDisplay,
                {{"4-2-3-1", "1-3-2-4"}, {"۴-۴- ۲", " ۲-۴-۴"}, {"4-4-2 A", "4-4-2 A"}, {"4--2", "4--2"}, {"", ""}});
}

TEST_F(FormattersTest, DatesFollowThePersianCalendarInLocalTime) {
    // Building the moment from local time makes the expected day hold in whatever time zone the
    // test runs. Both moments lie a minute from midnight, where a conversion through another zone
    // could shift the day.
    const auto local = [](QDate date, QTime time) { return Instant::FromDateTime(QDateTime(date, time)); };
    EXPECT_EQ(PersianDateFormatter::FormatDateLabelWithDash(local({2024, 3, 20}, {0, 1})), u"چهارشنبه - 1 فروردین"_s);
    EXPECT_EQ(PersianDateFormatter::FormatDateLabelWithEnter(local({2025, 3, 20}, {23, 59})), u"پنجشنبه\n30 اسفند"_s);
    EXPECT_EQ(PersianDateFormatter::GetDayOfWeekName(Qt::Sunday), u"یکشنبه"_s);
    EXPECT_EQ(PersianDateFormatter::GetMonthName(13), u"13"_s);
}

// Days are added last, after the hours. 53 hours and 9 seconds are 2 days, 5 hours, 0 minutes and
// 9 seconds, shown as 09:00:05:2. Milliseconds are cut off, so one less than a day still shows 23
// hours.
TEST_F(FormattersTest, ACountdownShowsDaysFromOneDayOnAndEndsAtZero) {
    const std::pair<TimeSpan, QString> cases[] = {
        {24h - 1ms, u"59:59:23"_s}, {24h, u"00:00:00:1"_s}, {53h + 9s, u"09:00:05:2"_s}, {0s, u""_s}};
    for (const auto& [remaining, text] : cases) {
        EXPECT_EQ(RtlCountdownFormatter::FormatRemainingForRtlDisplay(remaining), text);
    }
    // The moment itself already counts as expired.
    EXPECT_TRUE(RtlCountdownFormatter::HasExpired(Clock::UtcNow()));
    EXPECT_FALSE(RtlCountdownFormatter::HasExpired(Clock::UtcNow() + 1ms));
    EXPECT_EQ(RtlCountdownFormatter::FormatTimeForRtlDisplay(QDateTime({2026, 1, 1}, {14, 5, 9})), u"09:05:14"_s);
    EXPECT_EQ(RtlCountdownFormatter::ReverseForRtl(u"1:2:3:4:5"_s), u"1:2:3:4:5"_s);
}

} // namespace
