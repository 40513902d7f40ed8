#pragma once

#include "devserver/world/Season.h"

namespace devserver {

struct Standing {
    /// The place in Season::teams.
    int team = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;

    int Points() const { return 3 * wins + draws; }
    int GoalDifference() const { return goalsFor - goalsAgainst; }
};

/// The leader first. A match counts once it is finished.
QList<Standing> TableOf(const Season& season, const QDateTime& now);
int OwnRank(const Season& season, const QDateTime& now);

} // namespace devserver
