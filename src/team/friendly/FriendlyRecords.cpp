/*
 * Converts a friendly's report for the match viewer by putting the player's team and goals on the
 * home side and the opponent's on the away side, with the status fixed to finished.
 */
#include "team/friendly/FriendlyRecords.h"

namespace {

MatchWatchTeamDto ToWatchTeam(const FriendlyTeamDto& team) {
    return {.teamInstanceId = team.teamInstanceId, .name = team.name, .logoUrl = team.logoUrl, .coach = team.coach};
}

} // namespace

MatchWatchDto FriendlyWatchDto::ToMatchWatch() const {
    return {.matchId = friendlyMatchId,
            .status = FriendlyMatchStatus::Finished,
            .homeTeam = ToWatchTeam(myTeam),
            .awayTeam = ToWatchTeam(opponent),
            .result = MatchResultDto{.homeGoals = myGoals, .awayGoals = opponentGoals},
            .events = events};
}
