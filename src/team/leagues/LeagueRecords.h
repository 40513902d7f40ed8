/*
 * Describes leagues, their teams and footballers as the server sends them. A league instance holds
 * its teams, while footballers come in a list of their own that names the club. Fields ties each
 * member to its JSON key, which isn't always the member's name in another spelling.
 */
#pragma once

#include "platform/json/Json.h"

struct LeagueDto {
    QString id;
    QString name;
    QString logoUrl;
    bool isActive = false;
    int index = 0;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("name", self.name);
        field("logo_url", self.logoUrl);
        field("is_active", self.isActive);
        field("index", self.index);
    }
};

/// `id` names the team in its league instance, `teamId` the club itself.
struct TeamDto {
    QString id;
    // LeaguesService::GetContractPreview rejects a contract whose team leaves this empty.
    QString teamId;
    QString name;
    QString logoUrl;
    int starCount = 0;
    float power = 0;
    bool isOccupied = false;
    // Its key is "occupancy_fee", so a search for the member's name won't find it in the JSON.
    int occupiedFee = 0;
    // An amount in the currency that initBudgetCurrencyId names, so the two belong together.
    qint64 initBudget = 0;
    QString initBudgetCurrencyId;
    float averageAge = 0;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("team_id", self.teamId);
        field("name", self.name);
        field("logo_url", self.logoUrl);
        field("star_count", self.starCount);
        field("power", self.power);
        field("is_occupied", self.isOccupied);
        field("occupancy_fee", self.occupiedFee);
        field("init_budget", self.initBudget);
        field("init_budget_currency_id", self.initBudgetCurrencyId);
        field("average_age", self.averageAge);
    }
};

/// The instance of a league that the server picked for the player.
struct LeagueInstanceDto {
    // Comes from "league_instance_id", unlike the ids of the other records here, which come from
    // "id".
    QString id;
    QString leagueId;
    // Sent as a number of its own, not counted from the teams, so don't assume that it equals the
    // length of the list.
    int totalTeams = 0;
    QList<TeamDto> teams;

    static void Fields(auto& field, auto& self) {
        field("league_instance_id", self.id);
        field("league_id", self.leagueId);
        field("total_teams", self.totalTeams);
        field("teams", self.teams);
    }
};

namespace Football::Leagues {

/// A footballer, not to be confused with the signed-in player.
struct PlayerDto {
    QString id;
    QString name;
    QString imageUrl;
    QString position;
    float power = 0;
    int age = 0;
    int number = 0;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("name", self.name);
        field("image_url", self.imageUrl);
        field("position", self.position);
        field("power", self.power);
        field("age", self.age);
        field("number", self.number);
    }
};

} // namespace Football::Leagues

// The answer to LeaguesService::GetTeamPlayers, which asks by club and not by league instance.
struct PlayerListDto {
    QString teamId;
    QList<Football::Leagues::PlayerDto> players;

    static void Fields(auto& field, auto& self) {
        field("team_id", self.teamId);
        field("players", self.players);
    }
};
