#pragma once

#include "team/leagues/CoachView.h"

/// One of the two teams of a match. MatchupTeam draws it.
struct MatchupSide {
    Q_GADGET
    QML_VALUE_TYPE(matchupSide)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl)
    Q_PROPERTY(QString power MEMBER power)
    Q_PROPERTY(CoachView coach MEMBER coach)

public:
    bool operator==(const MatchupSide&) const = default;

    QString name;
    QString logoUrl;
    /// Empty where powers aren't shown.
    QString power;
    CoachView coach;
};
