/*
 * Answers the requests by which a coach looks at leagues and clubs and signs a contract. Each
 * handler resolves the ids in the request to a league and a club, and a failed lookup throws a
 * Refusal with a status and a code. The team on offer is not kept between requests: it is built
 * anew from the club, the caller's next season id and the world's seed, so that preview, squad
 * list and acceptance speak of the same team. The acceptance alone goes on to SignContract.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/leagues/Contracts.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/team/FootballerDocuments.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

// An unknown league and one without clubs get the same 404, so callers can count on at least one
// club.
const League& OpenLeague(const QString& id) {
    const League* league = FindById(Leagues(), id);
    if (!league || league->clubs.isEmpty()) {
        throw Refusal{404, u"league_instance_not_found"_s};
    }
    return *league;
}

const Club& ClubOf(const League& league, const QString& id) {
    const Club* club = FindById(league.clubs, id);
    if (!club) {
        throw Refusal{404, u"team_not_found"_s};
    }
    return *club;
}

// Gives the same team for as long as the caller's next season id stays the same. AcceptContract
// relies on this when it compares team ids.
Team TeamOnOffer(const Call& call, const League& league, const Club& club) {
    return NewTeam(club, NextSeasonId(call.world, call.Caller(), league), call.world.seed);
}

QJsonObject OfferDocument(const League& league, const Club& club, const Team& team) {
    // Ages of 20, 25 and 28 make 73 years over 3 footballers, an average of about 24.3. The squad
    // must not be empty, as its size is the divisor.
    double years = 0;
    for (const Footballer& footballer : team.squad) {
        years += footballer.age;
    }
    return {
        {"id", team.id},
        {"team_id", club.id},
        {"name", team.name},
        {"logo_url", CrestUrl(team.kit)},
        {"star_count", team.stars},
        {"power", WirePower(team.Power())},
        {"is_occupied", club.isTaken},
        {"occupancy_fee", league.signingFee},
        {"init_budget", BudgetOf(club)},
        {"init_budget_currency_id", CodeOf(Currency::Cash)},
        {"average_age", years / double(team.squad.size())},
    };
}

QJsonValue ListLeagues(const Call& call) {
    call.Caller();
    return ArrayOf(Leagues(), [](const League& league) {
        // A league shows as inactive by the same test that makes OpenLeague refuse it.
        return QJsonObject{
            {"id", league.id},
            {"name", league.name},
            {"logo_url", BadgeUrl(league.tier)},
            {"is_active", !league.clubs.isEmpty()},
            {"index", league.tier},
        };
    });
}

QJsonValue SelectInstance(const Call& call) {
    const Coach& coach = call.Caller();
    const League& league = OpenLeague(call.Argument("league"));
    const auto offer = [&](const Club& club) { return OfferDocument(league, club, TeamOnOffer(call, league, club)); };
    return QJsonObject{
        {"league_instance_id", NextSeasonId(call.world, coach, league)},
        {"league_id", league.id},
        {"total_teams", league.clubs.size()},
        {"teams", ArrayOf(league.clubs, offer)},
    };
}

QJsonValue PreviewContract(const Call& call) {
    const Coach& coach = call.Caller();
    const League& league = OpenLeague(call.Argument("league"));
    const Club& club = ClubOf(league, call.Argument("club"));
    const Team team = TeamOnOffer(call, league, club);
    // Sorted in a copy, so that the team keeps its own order. The three strongest are taken below,
    // which needs a squad of at least three.
    QList<Footballer> best = team.squad;
    std::ranges::sort(best, std::greater(), &Footballer::power);
    const SeasonPrizes prizes = PrizesOf(league);
    return QJsonObject{
        {"league_id", league.id},
        {"league_instance_id", NextSeasonId(call.world, coach, league)},
        {"team", OfferDocument(league, club, team)},
        {"stars", ArrayOf(best.first(3), std::bind_front(ScoutingDocument, std::cref(team)))},
        {"suggested_goal", GoalType(TargetRankOf(club))},
        {"target_rank", TargetRankOf(club)},
        {"signing_cost", league.signingFee},
        {"can_accept_free", league.signingFee == 0},
        {"contract_length_days", league.clubs.size() - 1},
        {"season_rewards",
         QJsonObject{
             {"met_target", RewardsDocument(prizes.metTarget)},
             {"underachieved", RewardsDocument(prizes.underachieved)},
             {"exceed_bonus_per_rank", RewardsDocument(prizes.perRankAbove)},
             {"champion", RewardsDocument(prizes.champion)},
         }},
    };
}

// The path names no league, so the search goes through them all, and the club found brings the
// league that TeamOnOffer needs. A league that is not open has no clubs and is passed over.
QJsonValue ListPlayers(const Call& call) {
    for (const League& league : Leagues()) {
        if (const Club* club = FindById(league.clubs, call.Argument("club"))) {
            const Team team = TeamOnOffer(call, league, *club);
            return QJsonObject{{"team_id", club->id},
                               {"players", ArrayOf(team.squad, std::bind_front(ScoutingDocument, std::cref(team)))}};
        }
    }
    throw Refusal{404, u"team_not_found"_s};
}

QJsonValue AcceptContract(const Call& call) {
    const League& league = OpenLeague(call.Text("league_Id"));
    const Club& club = ClubOf(league, call.Text("team_id"));
    if (call.CallersSeason()) {
        throw Refusal{409, u"player_has_open_contract"_s};
    }
    // The client sends back the id of the team it was shown. It has to match the team built now,
    // or the coach would sign for another one than he saw.
    if (call.Text("team_instance_id") != TeamOnOffer(call, league, club).id) {
        throw Refusal{409, u"contract_team_instance_mismatch"_s};
    }
    if (club.isTaken) {
        throw Refusal{409, u"team_not_empty"_s};
    }
    const Season& season = SignContract(call.world, call.Caller(), league, club, call.options, call.now);
    return QJsonObject{
        {"id", season.ContractId()},           {"league_instance_id", season.id},
        {"team_instance_id", season.Own().id}, {"status", season.ContractStatus(call.now)},
        {"signing_cost", league.signingFee},   {"wallet", WalletDocument(call.CallersWallet())},
    };
}

} // namespace

// The names in braces are those that the handlers pass to call.Argument, so the two must change
// together.
void AddLeagueRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/leagues"_s, ListLeagues);
    router.Add(u"POST /api/v1/football-domain/leagues/{league}/select-instance"_s, SelectInstance);
    router.Add(u"GET /api/v1/football-domain/leagues/{league}/teams/{club}/contract-preview"_s, PreviewContract);
    router.Add(u"GET /api/v1/football-domain/teams/{club}/players"_s, ListPlayers);
    router.Add(u"POST /api/v1/football-domain/contracts/accept"_s, AcceptContract);
}

} // namespace devserver
