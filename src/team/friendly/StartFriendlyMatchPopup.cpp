/*
 * Fills the popup with both sides of a paid friendly and keeps its id, which the start button
 * hands to the launcher to fetch the report.
 */
#include "team/friendly/StartFriendlyMatchPopup.h"

#include "team/friendly/FriendlyMatchLauncher.h"
#include "team/friendly/FriendlyRecords.h"

namespace {

MatchupSide ApplySide(const FriendlyTeamDto& team) {
    return {.name = team.name,
            .logoUrl = team.logoUrl,
            .coach = team.hasCoach ? CoachView::Apply(team.coach, team.coachName) : CoachView()};
}

} // namespace

void StartFriendlyMatchPopup::Setup(const FriendlyMatchupDto& matchup) {
    _friendlyMatchId = matchup.friendlyMatchId;
    _myTeam = ApplySide(matchup.myTeam);
    _otherTeam = ApplySide(matchup.opponent);
    emit changed();
}

void StartFriendlyMatchPopup::OnStartMatchClicked() {
    // Without an id there is nothing to watch, so the popup stays open.
    if (!_friendlyMatchId.isEmpty()) {
        Close();
        FriendlyMatchLauncher::Watch(_friendlyMatchId);
    }
}
