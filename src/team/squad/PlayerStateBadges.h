#pragma once

#include "team/squad/PlayerAvailabilityDto.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A chip on a footballer's card.
struct PlayerStateBadge {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)

public:
    QString text;
    QColor background;
    QColor foreground;

    bool operator==(const PlayerStateBadge&) const = default;
};

namespace PlayerStateBadges {

inline constexpr QColor InjuredBg{224, 59, 59};
inline constexpr QColor SuspendedBg{140, 22, 22};
inline constexpr QColor YellowBg{242, 176, 30};
inline constexpr QColor OnDark{255, 255, 255};
inline constexpr QColor OnYellow{58, 42, 0};

inline constexpr QColor NameBar{27, 135, 208};
inline constexpr QColor LockedNameBar{147, 164, 176};
inline constexpr QColor PitchEdge{42, 166, 226};
inline constexpr QColor LockedPitchEdge{224, 59, 59};

/// At most two: the injury or suspension, then the warning that yellow cards are adding up.
QList<PlayerStateBadge> Build(const PlayerAvailabilityDto& availability);

} // namespace PlayerStateBadges
