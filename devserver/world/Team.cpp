/*
 * Answers questions about a team's squad, whose order is the line-up: the first Starters entries
 * play at the formation places of the same index, and the rest form the bench. Power and Form are
 * means over those starters, each measured at the place he is given. BestStandIn searches the
 * bench alone.
 */
#include "devserver/world/Team.h"

#include "devserver/world/Formation.h"

namespace devserver {
namespace {

double MeanOfStarters(const Team& team, double (Footballer::*measure)(const QString&) const) {
    double sum = 0;
    for (int place = 0; place < Team::Starters; ++place) {
        sum += (team.squad[place].*measure)(team.PositionAt(place));
    }
    return sum / Team::Starters;
}

} // namespace

QString Team::PositionAt(int place) const {
    // For a starter, formationId must name one of Formations().
    return place < Starters ? FindById(Formations(), formationId)->places[place].position : squad[place].position;
}

int Team::PlaceOf(const QString& footballerId) const {
    const Footballer* footballer = FindById(squad, footballerId);
    // FindById points into the squad's own storage, so the distance from its start is the index.
    return footballer ? int(footballer - squad.data()) : -1;
}

double Team::Power() const {
    return MeanOfStarters(*this, &Footballer::PowerAt);
}

double Team::Form() const {
    return MeanOfStarters(*this, &Footballer::FormAt);
}

std::optional<int> Team::BestStandIn(int place) const {
    const QString position = PositionAt(place);
    std::optional<int> best;
    for (int other = Starters; other < squad.size(); ++other) {
        // Compares form at the place to be filled, not at each one's own position. Of two who are
        // level, the earlier on the bench stays.
        if (squad[other].CanPlay() && (!best || squad[other].FormAt(position) > squad[*best].FormAt(position))) {
            best = other;
        }
    }
    return best;
}

} // namespace devserver
