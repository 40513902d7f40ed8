/*
 * Checks the wheel's arithmetic and wording apart from the popup: the angle at which a spin ends,
 * its easing, the texts and places of the labels, and the countdown's text. The functions of
 * LuckyWheelLayout and RewardCountdown are called without an object, so the tests share no state
 * and need no order. The angle test also checks by its own arithmetic that the winning slot
 * reaches the top.
 */
#include "shop/rewards/LuckyWheelLayout.h"

#include "shop/rewards/RewardCountdown.h"
#include "support/Testing.h"

#include <cmath>

namespace {

// Sets only the currency and the amount, so the labels tested below can get their different angles
// from nothing but their place in the list.
LuckyWheelSlotDto Slot(const QString& currency, qint64 amount) {
    return {.currencyCode = currency, .amount = amount};
}

TEST(LuckyWheelLayoutTest, TheTargetBringsTheWinningSlotUnderThePointer) {
    struct Case {
        float start;
        qsizetype slotCount;
        int slotIndex;
        float offset;
        float target;
    };
    const Case cases[] = {
        {0, 8, 2, 0, 2047.5f}, // 360 − (22.5 + 90) + 5 turns: the slot centred at 112.5° stops at the top.
        {0, 8, 0, 0, 2137.5f},
        {0, 8, -1, 0, 2137.5f}, // Below the wheel: the first slot.
        {0, 8, 8, 0, 1822.5f},  // Beyond it: the last.
        {0, 8, 99, 0, 1822.5f},
        {0, 0, 2, 0, 2047.5f}, // No slots count as eight.
        {0, 6, 1, 0, 2070.0f},
        {0, 8, 2, 0.3f, 2061.0f}, // A third of a slot at most either way.
        {0, 8, 2, -0.3f, 2034.0f},
        // A later spin counts its turns from the next whole turn at or above where the disc stands.
        {2047.5f, 8, 5, 0, 4072.5f},
        {720, 8, 2, 0, 2767.5f},
    };
    for (const Case& each : cases) {
        // The offset is a share of one slot: 0.3 of 45° adds 13.5°, hence 2061 instead of 2047.5.
        // From 2047.5 the next whole turn is 2160, and 2160 + 1800 + 112.5 gives 4072.5 for the
        // sixth slot.
        EXPECT_FLOAT_EQ(LuckyWheelLayout::SpinTarget(each.start, each.slotCount, each.slotIndex, 5, each.offset),
                        each.target)
            << each.start << " " << each.slotCount << " " << each.slotIndex << " " << each.offset;
        // Asked for again with no offset, as only then does the slot's very centre reach the top.
        // 2047.5 leaves 247.5 after whole turns, and 112.5 + 247.5 is a full 360.
        const float stop =
            std::fmod(LuckyWheelLayout::SpinTarget(each.start, each.slotCount, each.slotIndex, 5, 0) + 360.0f, 360.0f);
        // Repeats the rules for odd input: no slots count as eight, and an index outside the wheel
        // moves to its nearest end, so 99 becomes 7.
        const qsizetype count = each.slotCount > 0 ? each.slotCount : 8;
        const float segment = 360.0f / float(count);
        const auto position = float(std::clamp<qsizetype>(each.slotIndex, 0, count - 1));
        // Turned by the target, the slot's centre comes round to the top.
        EXPECT_NEAR(std::fmod(segment * 0.5f + segment * position + stop, 360.0f), 0, 1e-3);
    }
}

TEST(LuckyWheelLayoutTest, TheSpinEasesOutFromFullSpeedToRest) {
    // Times outside 0 to 1 are held to the ends, so a late frame can't turn the disc past its
    // target.
    EXPECT_FLOAT_EQ(LuckyWheelLayout::Ease(-1), 0);
    EXPECT_FLOAT_EQ(LuckyWheelLayout::Ease(0), 0);
    // 0.9375 is 1 − 0.5⁴: at half time only a sixteenth of the way is left.
    EXPECT_FLOAT_EQ(LuckyWheelLayout::Ease(0.5f), 0.9375f);
    EXPECT_FLOAT_EQ(LuckyWheelLayout::Ease(1), 1);
    EXPECT_FLOAT_EQ(LuckyWheelLayout::Ease(2), 1);
}

TEST(LuckyWheelLayoutTest, SlotsShowTheirAmountAndUnit) {
    struct Case {
        LuckyWheelSlotDto slot;
        QString number;
        QString unit;
    };
    // Coins get Persian digits and cash Latin ones. GEM, which is neither, is shown as coins.
    const Case cases[] = {
        {Slot(u"COIN"_s, 250), u"۲۵۰"_s, u"سکه"_s},
        {Slot(u"GEM"_s, 3), u"۳"_s, u"سکه"_s},
        // On the wheel the scale word stands alone as the unit.
        {Slot(u"CASH"_s, 2500000), u"5.2"_s, u"میلیون"_s},
        {Slot(u"CASH"_s, 500), u"500"_s, u"ارز"_s},
    };
    for (const Case& each : cases) {
        const auto [number, unit] = LuckyWheelLayout::SlotTexts(each.slot);
        EXPECT_EQ(number, each.number) << each.slot.amount;
        EXPECT_EQ(unit, each.unit) << each.slot.amount;
    }
}

TEST(LuckyWheelLayoutTest, APrizeShowsItsAmountAndUnit) {
    struct Case {
        std::optional<WalletRewardDto> reward;
        QString amount;
        QString unit;
    };
    // 120.5 shows as 121, so a half is neither cut off nor rounded to the even 120. A missing
    // reward reads as zero coins.
    const Case cases[] = {
        {WalletRewardDto{u"COIN"_s, *Decimal::Parse(u"120.5"_s)}, u"۱۲۱"_s, u"سکه"_s},
        {std::nullopt, u"۰"_s, u"سکه"_s},
        // The prize says which money the scale word is of.
        {WalletRewardDto{u"CASH"_s, 2500000}, u"5.2"_s, u"میلیون ارز"_s},
        {WalletRewardDto{u"CASH"_s, 500}, u"500"_s, u"ارز"_s},
    };
    for (const Case& each : cases) {
        const auto [amount, unit] = LuckyWheelLayout::PrizeTexts(each.reward);
        EXPECT_EQ(amount, each.amount) << each.amount.toStdString();
        EXPECT_EQ(unit, each.unit) << each.amount.toStdString();
    }
}

TEST(LuckyWheelLayoutTest, LabelsStandAcrossTheRadiusOfTheirSlot) {
    const QList<LuckyWheelSlotLabel> labels =
        LuckyWheelLayout::Labels({Slot(u"COIN"_s, 1), Slot(u"COIN"_s, 2), Slot(u"COIN"_s, 3), Slot(u"COIN"_s, 4)});
    ASSERT_EQ(labels.size(), 4);
    // Positions are fractions of the disc's size, with the centre at 0.5 and a radius of 0.5. At
    // 45° sine and cosine are both √0.5, so the first number, at 0.64 of the radius, lies near x
    // 0.726 and y 0.274.
    const double offset = 0.5 * std::sqrt(0.5);
    struct Case {
        double angle;
        double x;
        double y;
    };
    // Clockwise from the top, on a disc whose y axis points down: the first slot lies top right.
    const Case cases[] = {{45, 1, -1}, {135, 1, 1}, {225, -1, 1}, {315, -1, -1}};
    for (qsizetype position = 0; position < 4; ++position) {
        const LuckyWheelSlotLabel& label = labels[position];
        EXPECT_DOUBLE_EQ(label.angle, cases[position].angle);
        EXPECT_NEAR(label.numberX, 0.5 + cases[position].x * offset * 0.64, 1e-9);
        EXPECT_NEAR(label.numberY, 0.5 + cases[position].y * offset * 0.64, 1e-9);
        EXPECT_NEAR(label.unitX, 0.5 + cases[position].x * offset * 0.461, 1e-9);
        EXPECT_NEAR(label.unitY, 0.5 + cases[position].y * offset * 0.461, 1e-9);
    }
    EXPECT_EQ(labels[0].textColor, QColor(0x6B, 0x4A, 0x00));
    EXPECT_EQ(labels[3].textColor, QColor(0xEA, 0xFF, 0xDC));
}

TEST(LuckyWheelLayoutTest, EighthSlotsAndLaterTakeTheTextColoursAgain) {
    QList<LuckyWheelSlotDto> ten(10, Slot(u"COIN"_s, 1));
    const QList<LuckyWheelSlotLabel> labels = LuckyWheelLayout::Labels(ten);
    EXPECT_EQ(labels[6].textColor, QColor(0xFF, 0xF3, 0xD6));
    // The text colours repeat after eight slots: position 8 looks like 0, and 9 like 1.
    EXPECT_EQ(labels[8].textColor, labels[0].textColor);
    EXPECT_EQ(labels[9].textColor, labels[1].textColor);
    EXPECT_EQ(LuckyWheelLayout::SegmentFills(10).size(), 10);
}

TEST(RewardCountdownTest, ReadsHoursMinutesAndSecondsFromLeftToRightInPersianDigits) {
    // Hours run on past a day and may take three digits, and a part of a second is dropped. The
    // isolate marks U+2068 and U+2069 keep right-to-left text around the countdown from reordering
    // its groups.
    const std::pair<TimeSpan, QString> cases[] = {
        {26h + 5min + 9s, u"\u2068۲۶:۰۵:۰۹\u2069"_s},
        {59s + 999ms, u"\u2068۰۰:۰۰:۵۹\u2069"_s},
        {100h, u"\u2068۱۰۰:۰۰:۰۰\u2069"_s},
    };
    for (const auto& [remaining, text] : cases) {
        EXPECT_EQ(RewardCountdown::Text(remaining), text);
    }
}

} // namespace
