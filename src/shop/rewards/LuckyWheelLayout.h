#pragma once

#include "foundation/wallet/WalletRewardDto.h"
#include "platform/core/Strings.h"
#include "shop/rewards/RewardRecords.h"

#include <QColor>
#include <QObject>

/// One prize slot as the wheel draws it. Positions are fractions of the disc's width from its top left corner; the
/// labels are turned clockwise by `angle`, so that each stands across the radius.
struct LuckyWheelSlotLabel {
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(double angle MEMBER angle)
    Q_PROPERTY(double numberX MEMBER numberX)
    Q_PROPERTY(double numberY MEMBER numberY)
    Q_PROPERTY(double unitX MEMBER unitX)
    Q_PROPERTY(double unitY MEMBER unitY)

public:
    QString number;
    QString unit;
    QColor textColor;
    /// Of the slot's centre, in degrees clockwise from the top.
    double angle = 0;
    double numberX = 0;
    double numberY = 0;
    double unitX = 0;
    double unitY = 0;
};

/// The wheel's drawing and its turning, apart from any screen.
namespace LuckyWheelLayout {

/// Distances from the centre as fractions of half the disc's width, and font sizes as fractions of its whole width.
inline constexpr double NumberRadiusRatio = 0.64;
inline constexpr double UnitRadiusRatio = 0.461;
inline constexpr double NumberFontRatio = 77.0 / 1024;
inline constexpr double UnitFontRatio = 35.0 / 1024;

/// The amount and the unit that a slot shows.
std::pair<QString, QString> SlotTexts(const LuckyWheelSlotDto& slot);

/// The amount and the unit of a prize; a missing one is a prize of no coins.
std::pair<QString, QString> PrizeTexts(const std::optional<WalletRewardDto>& reward);

QList<LuckyWheelSlotLabel> Labels(const QList<LuckyWheelSlotDto>& prizes);
/// The ground of each slot, clockwise from the top, under the text colour of its label.
QList<QColor> SegmentFills(qsizetype slotCount);

/// The clockwise rotation at which the winning slot stands under the pointer at the top, at least `extraTurns`
/// whole turns beyond the next whole turn from `start`. `offset` moves it within the slot, in slots (-0.3 to 0.3).
/// A slot index outside the wheel counts as its nearest slot; a wheel without slots counts as eight.
float SpinTarget(float start, qsizetype slotCount, int slotIndex, int extraTurns, float offset);

/// The ease-out quartic of the spin: from 0 to 1 as `t` goes from 0 to 1, fast at first.
float Ease(float t);

} // namespace LuckyWheelLayout
