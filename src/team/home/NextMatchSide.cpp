/*
 * Builds the coach's own side and the opponent's side from one match summary, with each power
 * formatted for display.
 */
#include "team/home/NextMatchSide.h"

#include "foundation/store/Keys.h"
#include "foundation/text/LineupPowerFormatter.h"

MatchupSide NextMatchSide::Player(const NextMatchSummary& match, const QString& teamName, const QString& teamLogoUrl) {
    CoachView coach = CoachView::ApplyAvatar(match.myCoach, true);
    // Set after ApplyAvatar, which returns the whole view, so the stored profile name wins.
    coach.name = DataManager::Get<ProfileName>();
    return {teamName, teamLogoUrl, LineupPowerFormatter::Format(match.teamEffectivePower), coach};
}

MatchupSide NextMatchSide::Opponent(const NextMatchSummary& match) {
    // The second argument is true also for an opponent whose coach is known by name alone.
    CoachView coach =
        CoachView::ApplyAvatar(match.opponentCoach, match.opponentCoach || !match.opponentCoachName.isEmpty());
    coach.name = match.opponentCoachName;
    return {match.opponentName, match.opponentLogoUrl, LineupPowerFormatter::Format(match.opponentEffectivePower),
            coach};
}
