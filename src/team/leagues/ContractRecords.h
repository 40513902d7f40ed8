/*
 * Holds the data of a contract offer and of its acceptance. Each Fields pairs the JSON keys with
 * the members, and since `self` is generic, one list can serve a const object as well as one being
 * filled. A new member needs its line in Fields too, or it never reaches the JSON.
 */
#pragma once

#include "foundation/wallet/WalletDto.h"
#include "foundation/wallet/WalletRewardDto.h"
#include "team/leagues/LeagueRecords.h"

/* Keeps a separate list of rewards for each way the season can end, as a list can hold several. */
struct ContractRewardPreviewDto {
    QList<WalletRewardDto> metTarget;
    QList<WalletRewardDto> underachieved;
    QList<WalletRewardDto> exceededPerRank;
    QList<WalletRewardDto> champion;

    static void Fields(auto& field, auto& self) {
        field("met_target", self.metTarget);
        field("underachieved", self.underachieved);
        field("exceed_bonus_per_rank", self.exceededPerRank);
        field("champion", self.champion);
    }
};

struct ContractDto {
    QString leagueId;
    QString leagueInstanceId;
    TeamDto team;
    /* Written with its namespace because PlayerDto lives in Football::Leagues, not beside TeamDto. */
    QList<Football::Leagues::PlayerDto> starPlayers;
    QString suggestedGoal;
    int targetRank = 0;
    int signingCost = 0;
    bool canAcceptFree = false;
    /* Counted in days, as the key says. */
    int contractLenght = 0;
    /* An offer may come without a reward preview, which differs from a preview whose lists are
       empty. */
    std::optional<ContractRewardPreviewDto> seasonRewards;

    static void Fields(auto& field, auto& self) {
        field("league_id", self.leagueId);
        field("league_instance_id", self.leagueInstanceId);
        field("team", self.team);
        field("stars", self.starPlayers);
        field("suggested_goal", self.suggestedGoal);
        field("target_rank", self.targetRank);
        field("signing_cost", self.signingCost);
        field("can_accept_free", self.canAcceptFree);
        field("contract_length_days", self.contractLenght);
        field("season_rewards", self.seasonRewards);
    }
};

/* The body that LeaguesService::AcceptContract sends. It needs both ids of the team: teamId for
   the club and teamInstanceId for the team in its league instance. */
struct AcceptContractRequest {
    QString leagueId;
    QString teamId;
    QString teamInstanceId;

    static void Fields(auto& field, auto& self) {
        field("league_Id", self.leagueId);
        field("team_id", self.teamId);
        field("team_instance_id", self.teamInstanceId);
    }
};

struct AcceptContractResultDto {
    QString id;
    QString leagueInstanceId;
    QString teamInstanceId;
    QString status;
    qint64 signingCost = 0;
    /* Passed on to the wallet when the contract is accepted. It may be missing. */
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("league_instance_id", self.leagueInstanceId);
        field("team_instance_id", self.teamInstanceId);
        field("status", self.status);
        field("signing_cost", self.signingCost);
        field("wallet", self.wallet);
    }
};
