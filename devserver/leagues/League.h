#pragma once

#include "devserver/world/Team.h"

namespace devserver {

struct Club {
    QString id;
    QString name;
    int kit;
    /// Where its strength puts it in its league, from 1.
    int expectedRank;
    double power;
    /// Another coach holds it.
    bool isTaken;
};

struct League {
    QString id;
    QString name;
    /// From 0 for the lowest division. Prizes grow with it.
    int tier;
    /// In coins. The lowest division is free, so that a coach without coins can always play on.
    int signingFee;
    /// The strongest first. A league that is not open yet has none.
    QList<Club> clubs;
};

struct Season;

const QList<League>& Leagues();
const League& LeagueOf(const Season& season);

/// The club and its squad as a season finds them; always the same for one seed.
Team NewTeam(const Club& club, const QString& seasonId, quint32 seed);

} // namespace devserver
