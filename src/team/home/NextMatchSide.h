#pragma once

#include "foundation/football/TeamInstanceStatus.h"
#include "team/leagues/CoachView.h"

/// One of the two teams of the next match. NextMatchTeam draws it.
struct NextMatchSide {
    Q_GADGET
    QML_VALUE_TYPE(nextMatchSide)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl)
    Q_PROPERTY(QString power MEMBER power)
    Q_PROPERTY(CoachView coach MEMBER coach)

public:
    static NextMatchSide Player(const NextMatchSummary& match, const QString& teamName, const QString& teamLogoUrl);
    static NextMatchSide Opponent(const NextMatchSummary& match);

    bool operator==(const NextMatchSide&) const = default;

    QString name;
    QString logoUrl;
    QString power;
    CoachView coach;
};
