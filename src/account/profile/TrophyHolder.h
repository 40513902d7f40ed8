#pragma once

#include "account/profile/PlayerRecords.h"

#include <QObject>

/// One row of a profile's trophies: a league, the picture of its cup, and how many seasons of it the coach has won.
struct TrophyHolder {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString cupUrl MEMBER cupUrl)
    Q_PROPERTY(QString countText MEMBER countText)

public:
    static TrophyHolder Setup(const PlayerChampionshipTrohyDto& trophy, int count);

    /// The championships by league, the id deciding or else the name, in the order in which each league first
    /// comes; those with neither are left out.
    static QList<TrophyHolder> Group(const QList<PlayerChampionshipTrohyDto>& championships);

    QString name;
    QString cupUrl;
    QString countText;

    bool operator==(const TrophyHolder&) const = default;
};
