#include "foundation/text/CashTextGenerator.h"

#include "foundation/text/PersianFloatNumberFixer.h"

namespace {

struct Scale {
    int exponent;
    QStringView unit;
};

constexpr Scale Scales[] = {{12, u" همت"}, {9, u" میلیارد"}, {6, u" میلیون"}, {3, u" هزار"}};

QString FormatScaled(Decimal value) {
    return PersianFloatNumberFixer::Fix(value.Rounded(2).WithoutTrailingZeros().ToString());
}

} // namespace

QString CashTextGenerator::CashToText(Decimal cash) {
    for (const auto& [exponent, unit] : Scales) {
        if (const Decimal scaled = cash.DividedByPowerOfTen(exponent); scaled >= 1) {
            return FormatScaled(scaled).append(unit);
        }
    }
    return FormatScaled(cash);
}
