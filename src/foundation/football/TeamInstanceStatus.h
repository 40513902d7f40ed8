/*
 * Models a status answer as a tree: TeamInstanceStatus lists assignments, and each of these may
 * carry a next match and a last result. Every type lists its JSON keys in its own Fields,
 * including those of nested types as single members.
 */
#pragma once

#include "foundation/football/CoachDto.h"
#include "foundation/football/ScheduledMatchDto.h"

/* Inherits the schedule, so its keys lie in the same JSON object as the opponent's. */
struct NextMatchSummary : ScheduledMatchDto {
    /* Optional, so that a missing power can be told from a power of 0. */
    std::optional<double> teamEffectivePower;
    std::optional<double> opponentEffectivePower;
    bool isHome = false;
    QString opponentTeamInstanceId;
    QString opponentName;
    QString opponentLogoUrl;
    QString opponentCoachName;
    /* Not tied to opponentCoachName: the name can be set while this is none. */
    std::optional<CoachDto> opponentCoach;
    std::optional<CoachDto> myCoach;

    static void Fields(auto& field, auto& self) {
        /* This Fields hides the one of the base, so the base has to be called by name. Without it
           match_id, status and the other schedule keys would be left out. */
        ScheduledMatchDto::Fields(field, self);
        field("team_effective_power", self.teamEffectivePower);
        field("opponent_effective_power", self.opponentEffectivePower);
        field("is_home", self.isHome);
        field("opponent_team_instance_id", self.opponentTeamInstanceId);
        field("opponent_name", self.opponentName);
        field("opponent_logo_url", self.opponentLogoUrl);
        field("opponent_coach_name", self.opponentCoachName);
        field("opponent_coach", self.opponentCoach);
        field("my_coach", self.myCoach);
    }
};

/* Not a ScheduledMatchDto, though two keys are the same: it has no status, day or round. */
struct LastMatchResultDto {
    QString matchId;
    Instant scheduledAt;
    bool isHome = false;
    QString opponentName;
    QString opponentLogoUrl;
    /* Goals are counted from the player's side, not as home and away. With isHome false, 2 here
       and 1 for the opponent mean a home-to-away score of 1-2. */
    int myGoals = 0;
    int opponentGoals = 0;

    static void Fields(auto& field, auto& self) {
        field("match_id", self.matchId);
        field("scheduled_at", self.scheduledAt);
        field("is_home", self.isHome);
        field("opponent_name", self.opponentName);
        field("opponent_logo_url", self.opponentLogoUrl);
        field("my_goals", self.myGoals);
        field("opponent_goals", self.opponentGoals);
    }
};

struct TeamInstanceAssignment {
    QString teamInstanceId;
    QString leagueInstanceId;
    QString leagueInstanceStatus;
    QString leagueName;
    QString leagueLogoUrl;
    QString teamName;
    QString teamLogoUrl;
    QString contractStatus;
    bool requiresSeasonAcknowledgement = false;
    int pendingRewardCoins = 0;
    /* Either of these two can be absent without the other, so each needs its own check. */
    std::optional<NextMatchSummary> nextMatch;
    std::optional<LastMatchResultDto> lastResult;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("league_instance_id", self.leagueInstanceId);
        field("league_instance_status", self.leagueInstanceStatus);
        field("league_name", self.leagueName);
        field("league_logo_url", self.leagueLogoUrl);
        field("team_name", self.teamName);
        field("team_logo_url", self.teamLogoUrl);
        field("contract_status", self.contractStatus);
        /* The key is spelled without the "e" that the member has after the "g". Aligning the key
           with the member would break the mapping. */
        field("requires_season_acknowledgment", self.requiresSeasonAcknowledgement);
        field("pending_reward_coins", self.pendingRewardCoins);
        field("next_match", self.nextMatch);
        field("last_result", self.lastResult);
    }
};

struct TeamInstanceStatus {
    Instant serverTime;
    int liveWindowSec = 0;
    /* A field of its own in the answer. Nothing here keeps it in step with assignments, so true
       does not prove that the list has an entry. */
    bool hasTeamInstance = false;
    QList<TeamInstanceAssignment> assignments;

    static void Fields(auto& field, auto& self) {
        field("server_time", self.serverTime);
        field("live_window_sec", self.liveWindowSec);
        field("has_team_instance", self.hasTeamInstance);
        field("assignments", self.assignments);
    }
};
