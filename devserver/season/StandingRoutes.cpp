/*
 * Serves the league table, the result of a finished season and its acknowledgment, which pays the
 * prize and ends the season. The rank and the prize are worked out anew from the fixtures on each
 * request; SeasonResult only shows them, while Acknowledge adds the prize to the wallet. Both
 * refuse until the season is over. After an acknowledgment the season is gone from the world and
 * only the id of its team is kept, which is how a second attempt is recognised.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/leagues/Contracts.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/season/Table.h"

namespace devserver {
namespace {

QJsonArray TableDocument(const Season& season, const QDateTime& now) {
    // The position isn't stored in a Standing: it is counted up as the rows are written, so they
    // have to be visited in the order of TableOf, leader first.
    int position = 0;
    return ArrayOf(TableOf(season, now), [&](const Standing& standing) {
        const Team& team = season.teams[standing.team];
        return QJsonObject{
            {"position", ++position},
            {"team_instance_id", team.id},
            {"team_name", team.name},
            {"team_logo_url", CrestUrl(team.kit)},
            {"points", standing.Points()},
            {"played_matches", standing.wins + standing.draws + standing.losses},
            {"wins", standing.wins},
            {"draws", standing.draws},
            {"losses", standing.losses},
            {"goals_for", standing.goalsFor},
            {"goals_against", standing.goalsAgainst},
            {"goal_difference", standing.GoalDifference()},
            {"is_player_team", standing.team == season.own},
        };
    });
}

QJsonValue Leaderboard(const Call& call) {
    const Season& season = call.OwnSeason();
    const Fixture* last = season.LastFixture(call.now);
    // The current day is the round of the last fixture so far, or 0 while there is none. The total
    // is the round of the final fixture in the list, so the list must not be empty and must end
    // with the highest round.
    return QJsonObject{
        {"league_instance_id", season.id},
        {"league_instance_status", season.Status(call.now)},
        {"league_name", LeagueOf(season).name},
        {"league_logo_url", BadgeUrl(LeagueOf(season).tier)},
        {"current_day", last ? last->round : 0},
        {"total_days", season.fixtures.last().round},
        {"entries", TableDocument(season, call.now)},
    };
}

QJsonValue SeasonResult(const Call& call) {
    const Season& season = call.OwnSeason();
    if (!season.IsOver(call.now)) {
        throw Refusal{409, u"season_result_not_available"_s};
    }
    const int rank = OwnRank(season, call.now);
    // A smaller rank is a better one: with a target of 3, finishing second or third achieves the
    // goal and finishing fourth doesn't.
    const bool isAchieved = rank <= season.targetRank;
    const Wallet prize = SeasonPrize(LeagueOf(season), season.targetRank, rank);
    const QJsonObject goal{
        {"goal_type", GoalType(season.targetRank)},
        {"target_rank", season.targetRank},
        {"is_achieved", isAchieved},
        {"reward_coins", prize.coins},
        {"achieved_rank", rank},
    };
    // Final and pending rewards are the same prize, and it is never marked as claimed here,
    // because the payment comes with Acknowledge, which also removes the season.
    return QJsonObject{
        {"league_instance_id", season.id},
        {"league_instance_status", season.Status(call.now)},
        {"contract_id", season.ContractId()},
        {"contract_status", season.ContractStatus(call.now)},
        {"team_instance_id", season.Own().id},
        {"team_name", season.Own().name},
        {"team_logo_url", CrestUrl(season.Own().kit)},
        {"final_rank", rank},
        {"total_teams", season.teams.size()},
        {"all_goals_achieved", isAchieved},
        {"settlement_outcome", isAchieved ? "met_target" : "underachieved"},
        {"final_rewards", RewardsDocument(prize)},
        {"pending_rewards", RewardsDocument(prize)},
        {"rewards_claimed", false},
        {"can_acknowledge", true},
        {"goals", QJsonArray{goal}},
        {"leaderboard", TableDocument(season, call.now)},
    };
}

QJsonValue Acknowledge(const Call& call) {
    QStringList& formerTeamIds = call.world.formerTeamIds[call.Caller().id];
    // This check comes before the season is asked for, since an earlier acknowledgment has erased
    // it. A repeated request is told so and isn't paid twice.
    if (formerTeamIds.contains(call.Argument("team"))) {
        throw Refusal{409, u"season_already_acknowledged"_s};
    }
    const Season& season = call.OwnSeason();
    if (!season.IsOver(call.now)) {
        throw Refusal{409, u"contract_not_settlement_pending"_s};
    }
    const int rank = OwnRank(season, call.now);
    const Wallet prize = SeasonPrize(LeagueOf(season), season.targetRank, rank);
    Wallet& wallet = call.CallersWallet();
    wallet.Add(prize);
    // The id has to be noted while the season still exists; it is what the check at the top looks
    // for.
    formerTeamIds.append(season.Own().id);
    const QJsonObject settlement{
        {"contract_id", season.ContractId()},       {"contract_status", "completed"},
        {"RewardsGranted", RewardsDocument(prize)}, {"all_goals_achieved", rank <= season.targetRank},
        {"wallet", WalletDocument(wallet)},
    };
    // The season goes last, because its ids, contract and target rank are read up to this point.
    call.world.seasons.erase(call.Caller().id);
    return settlement;
}

} // namespace

void AddStandingRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/leaderboard"_s, Leaderboard);
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/season-result"_s, SeasonResult);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/acknowledge-season"_s, Acknowledge);
}

} // namespace devserver
