/*
 * Holds the league table, the result of a season and the answer to its acknowledgement. The
 * table's lines have one type, used both by the running leaderboard and by the final result.
 * Totals and flags are read as the server sends them and nothing is worked out here, so no record
 * checks that its numbers agree. Each Fields lists the JSON keys of its record, and a member left
 * out of it would keep its initial value.
 */
#pragma once

#include "foundation/wallet/WalletDto.h"
#include "foundation/wallet/WalletRewardDto.h"

/// One line of the league table.
struct LeaderboardItemDto {
    // The place in the table is a value of its own, separate from the line's index in the list.
    int position = 0;
    QString teamInstanceId;
    QString teamName;
    QString teamLogoUrl;
    int points = 0;
    int playedMatches = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    // Read from the JSON, not computed from the two goal counts.
    int goalDifference = 0;
    // Marks the line of the player's own team, so a view needn't compare ids.
    bool isPlayerTeam = false;

    static void Fields(auto& field, auto& self) {
        field("position", self.position);
        field("team_instance_id", self.teamInstanceId);
        field("team_name", self.teamName);
        field("team_logo_url", self.teamLogoUrl);
        field("points", self.points);
        field("played_matches", self.playedMatches);
        field("wins", self.wins);
        field("draws", self.draws);
        field("losses", self.losses);
        field("goals_for", self.goalsFor);
        field("goals_against", self.goalsAgainst);
        field("goal_difference", self.goalDifference);
        field("is_player_team", self.isPlayerTeam);
    }
};

// The answer to LeaguesService::GetLeagueLeaderboard: the table along with the league's name, logo
// and day.
struct LeagueLeaderboardDto {
    QString leagueInstanceId;
    // Kept as the server's text, with no enum behind it, so a value that this code doesn't know
    // still gets through.
    QString leagueInstanceStatus;
    QString leagueName;
    QString leagueLogoUrl;
    // Belongs with totalDays: 12 and 30 mean day 12 of 30.
    int currentDay = 0;
    int totalDays = 0;
    QList<LeaderboardItemDto> entries;

    static void Fields(auto& field, auto& self) {
        field("league_instance_id", self.leagueInstanceId);
        field("league_instance_status", self.leagueInstanceStatus);
        field("league_name", self.leagueName);
        field("league_logo_url", self.leagueLogoUrl);
        field("current_day", self.currentDay);
        field("total_days", self.totalDays);
        field("entries", self.entries);
    }
};

// One goal of the contract and how it turned out. LeagueResultDto has a list of them.
struct LeagueGoalResultDto {
    QString goalType;
    int targetRank = 0;
    bool isAchieved = false;
    int rewardCoins = 0;
    // May be missing, which is not the same as a rank of 0. Check it before use, unlike
    // targetRank, which always has a value.
    std::optional<int> achievedRank;

    static void Fields(auto& field, auto& self) {
        field("goal_type", self.goalType);
        field("target_rank", self.targetRank);
        field("is_achieved", self.isAchieved);
        field("reward_coins", self.rewardCoins);
        field("achieved_rank", self.achievedRank);
    }
};

// The answer to LeaguesService::GetLeagueResult. It describes the season that
// AcknowledgeSeasonResult then closes.
struct LeagueResultDto {
    QString leagueInstanceId;
    QString leagueInstanceStatus;
    QString contractId;
    QString contractStatus;
    QString teamInstanceId;
    QString teamName;
    QString teamLogoUrl;
    // Belongs with totalTeams: 3 and 16 mean third of 16.
    int finalRank = 0;
    int totalTeams = 0;
    // The server's own verdict, not derived from the goals below.
    bool allGoalsAchieved = false;
    QString settlementOutcome;
    // Final and pending rewards are separate lists, so showing one of them leaves out the other.
    QList<WalletRewardDto> finalRewards;
    QList<WalletRewardDto> pendingRewards;
    bool rewardsClaimed = false;
    // Only a flag for the caller: LeaguesService sends the acknowledgement without looking at it.
    bool canAcknowledge = false;
    QList<LeagueGoalResultDto> goals;
    // The final table, with the same lines as LeagueLeaderboardDto, so both can be shown by the
    // same code.
    QList<LeaderboardItemDto> leaderboard;

    static void Fields(auto& field, auto& self) {
        field("league_instance_id", self.leagueInstanceId);
        field("league_instance_status", self.leagueInstanceStatus);
        field("contract_id", self.contractId);
        field("contract_status", self.contractStatus);
        field("team_instance_id", self.teamInstanceId);
        field("team_name", self.teamName);
        field("team_logo_url", self.teamLogoUrl);
        field("final_rank", self.finalRank);
        field("total_teams", self.totalTeams);
        field("all_goals_achieved", self.allGoalsAchieved);
        field("settlement_outcome", self.settlementOutcome);
        field("final_rewards", self.finalRewards);
        field("pending_rewards", self.pendingRewards);
        field("rewards_claimed", self.rewardsClaimed);
        field("can_acknowledge", self.canAcknowledge);
        field("goals", self.goals);
        field("leaderboard", self.leaderboard);
    }
};

// The answer to LeaguesService::AcknowledgeSeasonResult. The service takes only the wallet from it
// and leaves the rest to the callback.
struct AcknowledgeResponseDto {
    QString contractId;
    QString contractStatus;
    QList<WalletRewardDto> rewardsGranted;
    bool allGoalsAchieved = false;
    // The balance to apply after the acknowledgement. It may be missing even when the rest of the
    // answer is there.
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("contract_id", self.contractId);
        field("contract_status", self.contractStatus);
        field("RewardsGranted", self.rewardsGranted);
        field("all_goals_achieved", self.allGoalsAchieved);
        field("wallet", self.wallet);
    }
};
