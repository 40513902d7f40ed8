/*
 * Turns a match report and the engine's current minute into the values the scoreboard shows. Of
 * reads the minute once and asks the engine for statistics and goals at that same minute, so the
 * numbers agree. SideOf fills both sides in the same way.
 */
#include "team/viewer/MatchScoreboard.h"

#include "team/viewer/MatchCommentary.h"
#include "team/viewer/MatchPlaybackEngine.h"

namespace {

MatchSideView SideOf(const std::optional<MatchWatchTeamDto>& side, int shots, int corners, int fouls) {
    // An absent team becomes a default one, which leaves its texts empty instead of failing.
    const MatchWatchTeamDto team = side.value_or(MatchWatchTeamDto());
    return {team.name, team.logoUrl, CoachView::Apply(team.coach), shots, corners, fouls};
}

} // namespace

MatchScoreboard MatchScoreboard::Of(const MatchWatchDto& match, const MatchPlaybackEngine& engine) {
    const int minute = engine.Minute();
    const MatchStats stats = engine.StatsAt(minute);
    const MatchResultDto goals = engine.ScoreAt(minute);
    // The clock still reads 45 as the second half kicks off.
    const int minuteOfHalf = engine.SecondHalfStarted() ? MatchPlaybackEngine::HalftimeMinute + 1 : minute;

    MatchScoreboard board{
        .home = SideOf(match.homeTeam, stats.homeShots, stats.homeCorners, stats.homeFouls),
        .away = SideOf(match.awayTeam, stats.awayShots, stats.awayCorners, stats.awayFouls),
        .isHomeOnRight = !engine.SecondHalfStarted(),
        .minute = FormatMinute(minute),
        .status = MatchCommentary::HalfLabel(minuteOfHalf, engine.Playing(), engine.IsHalftime(), engine.IsFullTime()),
        .progress = static_cast<double>(minute) / MatchPlaybackEngine::FullTimeMinute};
    // Comes after the braces because FormatScore reads isHomeOnRight, which has to be set first.
    board.score = board.FormatScore(goals.homeGoals, goals.awayGoals);
    return board;
}

QString MatchScoreboard::FormatMinute(int minute) {
    return QString::number(minute) + u'′';
}

QString MatchScoreboard::FormatScore(int homeGoals, int awayGoals) const {
    // A home lead of 2 to 1 gives "2 – 1" while home is on the right, and "1 – 2" after the change
    // of ends.
    return u"%1 – %2"_s.arg(isHomeOnRight ? homeGoals : awayGoals).arg(isHomeOnRight ? awayGoals : homeGoals);
}
