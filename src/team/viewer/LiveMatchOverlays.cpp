/*
 * Holds what the viewer's overlays show for a goal, half-time, the second half and full time. The
 * goal overlay and the second-half notice are timed, while half-time and full time have flags that
 * stay set until another call clears them. State is set before `changed` goes out, so listeners
 * read finished values.
 */
#include "team/viewer/LiveMatchOverlays.h"

#include "foundation/text/Isolation.h"
#include "team/viewer/MatchCommentary.h"
#include "team/viewer/MatchPlaybackEngine.h"

namespace {

constexpr TimeSpan GoalOverlayTime = 2800ms;
constexpr TimeSpan SecondHalfNoticeTime = 2200ms;

QString SideOf(const MatchEventDto& goal, const MatchScoreboard& board) {
    return MatchCommentary::AttackerTeamName(goal, board.home.name, board.away.name);
}

// Falls back to the attacking team's name when the event yields no scorer, so the line is never
// left without a subject for that reason.
QString ScorerOf(const MatchEventDto& goal, const MatchScoreboard& board) {
    const QString scorer = MatchCommentary::ExtractScorerName(goal);
    return scorer.isEmpty() ? SideOf(goal, board) : scorer;
}

} // namespace

void LiveMatchOverlays::ShowGoal(const MatchEventDto& goal, const MatchScoreboard& board) {
    // A goal cuts the second-half notice short, so the two don't compete.
    _secondHalfNoticeTimer.Stop();
    _goalScorer = ScorerOf(goal, board);
    _goalTeamLine = u"برای %1 — دقیقه %2"_s.arg(Isolated(SideOf(goal, board)), QString::number(goal.minute));
    _goalScore = board.FormatScore(goal.homeGoals, goal.awayGoals);
    // When the time is up only `changed` is emitted; the goal's texts stay until the next goal
    // overwrites them.
    _goalOverlayTimer.Once(GoalOverlayTime, [this] { emit changed(); });
    emit changed();
    emit goalScored();
}

void LiveMatchOverlays::ShowHalftime(const MatchPlaybackEngine& engine) {
    _halftimeStats = MatchCommentary::StatsLine(engine.StatsAt(engine.Minute()));
    _isHalftimeShown = true;
    emit changed();
}

void LiveMatchOverlays::ShowSecondHalfNotice() {
    _isHalftimeShown = false;
    _secondHalfNoticeTimer.Once(SecondHalfNoticeTime, [this] { emit changed(); });
    emit changed();
}

void LiveMatchOverlays::ShowFullTime(const MatchPlaybackEngine& engine, const MatchScoreboard& board) {
    // Has to come first, because it also clears the full-time flag that is set below.
    HideAll();
    QList<MatchScorerRow> scorers;
    for (const MatchEventDto& event : engine.EventsUntil(MatchPlaybackEngine::FullTimeMinute)) {
        if (event.eventType == MatchEventType::Goal) {
            // The sides match when both values are equal: a home goal with home on the right goes
            // right, and so does an away goal with home on the left.
            scorers.append({.name = ScorerOf(event, board),
                            .minute = MatchScoreboard::FormatMinute(event.minute),
                            .isOnRight = event.IsHomeAttack() == board.isHomeOnRight});
        }
    }
    _scorers.Set(std::move(scorers));
    const MatchResultDto score = engine.FinalScore();
    _result = MatchCommentary::ResultLine(score.homeGoals, score.awayGoals, board.home.name, board.away.name);
    _isFullTimeShown = true;
    emit changed();
}

void LiveMatchOverlays::HideAll() {
    _goalOverlayTimer.Stop();
    _secondHalfNoticeTimer.Stop();
    _isHalftimeShown = false;
    _isFullTimeShown = false;
    emit changed();
}
