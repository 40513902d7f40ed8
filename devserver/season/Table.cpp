/*
 * Builds the league table from the finished fixtures each time it is asked for, so there is no
 * stored table to keep in step with the reports.
 */
#include "devserver/season/Table.h"

namespace devserver {
namespace {

// Each comparison adds 0 or 1, and exactly one of the three holds.
void Record(Standing& standing, int scored, int conceded) {
    standing.goalsFor += scored;
    standing.goalsAgainst += conceded;
    standing.wins += scored > conceded;
    standing.draws += scored == conceded;
    standing.losses += scored < conceded;
}

} // namespace

QList<Standing> TableOf(const Season& season, const QDateTime& now) {
    QList<Standing> table;
    // Until the sort, the row at an index belongs to the team at that index, which the lookups by
    // fixture.home and fixture.away rely on.
    for (int team = 0; team < season.teams.size(); ++team) {
        table.append({team});
    }
    for (const Fixture& fixture : season.fixtures) {
        if (fixture.IsFinished(now)) {
            Record(table[fixture.home], fixture.report->homeGoals, fixture.report->awayGoals);
            Record(table[fixture.away], fixture.report->awayGoals, fixture.report->homeGoals);
        }
    }
    // Sorts downwards by points, goal difference and goals scored. The team's index is negated so
    // that the lower one comes first in a full tie, which keeps the order the same on every call.
    std::ranges::sort(table, std::greater(), [](const Standing& standing) {
        return std::tuple(standing.Points(), standing.GoalDifference(), standing.goalsFor, -standing.team);
    });
    return table;
}

int OwnRank(const Season& season, const QDateTime& now) {
    const QList<Standing> table = TableOf(season, now);
    return int(std::ranges::find(table, season.own, &Standing::team) - table.begin()) + 1;
}

} // namespace devserver
