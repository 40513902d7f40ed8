/*
 * Turns slots and prizes into texts, places and colours, and works out where a spin stops. Labels
 * and SegmentFills go through the slots in the same order as SpinTarget's index, clockwise from
 * the top, so the three must keep agreeing on angles and positions.
 */
#include "shop/rewards/LuckyWheelLayout.h"

#include "foundation/text/CashTextGenerator.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/text/PersianDigits.h"

#include <cmath>
#include <numbers>

namespace {

const QString CoinUnit = u"سکه"_s;
const QString CashUnit = u"ارز"_s;

// Paired by index with the fills below, so a change to one array needs the same change in the
// other. Both repeat after eight: in a wheel of nine, the ninth slot takes the first one's colours
// and stands beside it.
const std::array<QColor, 8> SlotTextColors{QColor(0x6B, 0x4A, 0x00), QColor(0x14, 0x40, 0x0E), QColor(0x5C, 0x42, 0x00),
                                           QColor(0xEA, 0xFF, 0xDC), QColor(0x6B, 0x4A, 0x00), QColor(0x14, 0x40, 0x0E),
                                           QColor(0xFF, 0xF3, 0xD6), QColor(0xEA, 0xFF, 0xDC)};
// The grounds under those texts, in turn: sun, meadow, gold, forest, sun, meadow, ember, forest.
const std::array<QColor, 8> SlotFillColors{QColor(0xFF, 0xD9, 0x66), QColor(0xA8, 0xE0, 0x7A), QColor(0xF2, 0xB0, 0x1E),
                                           QColor(0x3C, 0x7D, 0x1A), QColor(0xFF, 0xD9, 0x66), QColor(0xA8, 0xE0, 0x7A),
                                           QColor(0xD0, 0x5A, 0x22), QColor(0x3C, 0x7D, 0x1A)};

/// The cash text split at its first space: the number, and the scale word after it.
std::pair<QString, QString> SplitCash(Decimal amount) {
    const QString text = CashTextGenerator::CashToText(amount);
    const qsizetype space = text.indexOf(u' ');
    // Without a space, or with one at the very start, the whole text counts as the number and the
    // scale is empty.
    if (space <= 0) {
        return {text, {}};
    }
    return {text.left(space), text.mid(space + 1)};
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

std::pair<QString, QString> LuckyWheelLayout::SlotTexts(const LuckyWheelSlotDto& slot) {
    if (!CurrencyFormatter::IsCash(slot.currencyCode)) {
        return {ToPersianDigits(slot.amount), CoinUnit};
    }
    const auto [number, scale] = SplitCash(Decimal(slot.amount));
    // A slot shows the scale word in place of the currency, whereas PrizeTexts shows both.
    return {number, scale.isEmpty() ? CashUnit : scale};
}

std::pair<QString, QString> LuckyWheelLayout::PrizeTexts(const std::optional<WalletRewardDto>& reward) {
    if (!reward || !CurrencyFormatter::IsCash(reward->currencyCode)) {
        const Decimal amount = reward ? reward->amount : Decimal();
        // Coins are rounded to a whole number here; a slot's amount is shown as it came.
        return {ToPersianDigits(amount.Rounded(0).ToString()), CoinUnit};
    }
    const auto [number, scale] = SplitCash(reward->amount);
    return {number, scale.isEmpty() ? CashUnit : scale + u' ' + CashUnit};
}

QList<LuckyWheelSlotLabel> LuckyWheelLayout::Labels(const QList<LuckyWheelSlotDto>& prizes) {
    QList<LuckyWheelSlotLabel> labels;
    const double segment = prizes.isEmpty() ? 0 : 360.0 / double(prizes.size());
    for (qsizetype position = 0; position < prizes.size(); ++position) {
        LuckyWheelSlotLabel label;
        std::tie(label.number, label.unit) = SlotTexts(prizes[position]);
        label.textColor = SlotTextColors[position % 8];
        // Half a segment moves the label to the middle of its slot: with eight slots of 45
        // degrees, the first stands at 22.5 and the last at 337.5.
        label.angle = segment * 0.5 + segment * double(position);
        // The formula's y axis points up; the disc's points down.
        const double sine = std::sin(Radians(label.angle));
        const double cosine = std::cos(Radians(label.angle));
        // The first of two slots has its centre at 90 degrees, so sine is 1 and cosine 0: the
        // number stands at x 0.5 + 0.32 = 0.82 and y 0.5, right of the centre, with the unit
        // further in at x 0.7305.
        label.numberX = 0.5 + 0.5 * NumberRadiusRatio * sine;
        label.numberY = 0.5 - 0.5 * NumberRadiusRatio * cosine;
        label.unitX = 0.5 + 0.5 * UnitRadiusRatio * sine;
        label.unitY = 0.5 - 0.5 * UnitRadiusRatio * cosine;
        labels.append(label);
    }
    return labels;
}

float LuckyWheelLayout::SpinTarget(float start, qsizetype slotCount, int slotIndex, int extraTurns, float offset) {
    const qsizetype count = slotCount > 0 ? slotCount : 8;
    const float segment = 360.0f / float(count);
    // An index of 9 in a wheel of eight becomes 7, and -1 becomes 0. The count is at least 1 here,
    // which keeps the clamp's upper bound from falling below its lower one.
    const auto position = float(std::clamp<qsizetype>(slotIndex, 0, count - 1));
    return (360.0f - (segment * 0.5f + segment * position)) + std::ceil(start / 360.0f) * 360.0f +
           float(extraTurns) * 360.0f + segment * offset;
}

float LuckyWheelLayout::Ease(float t) {
    // Beyond 1 the even power would turn the curve back: 1.5 would give 0.9375 again, the value at
    // 0.5.
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    return std::clamp(1.0f - std::pow(1.0f - clamped, 4.0f), 0.0f, 1.0f);
}

QList<QColor> LuckyWheelLayout::SegmentFills(qsizetype slotCount) {
    QList<QColor> fills;
    for (qsizetype position = 0; position < slotCount; ++position) {
        // Takes the same remainder as Labels, so that a label's text colour meets its own ground.
        fills.append(SlotFillColors[position % 8]);
    }
    return fills;
}
