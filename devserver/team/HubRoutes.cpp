/*
 * Answers one route with a summary of the coach's team: league, club, settings, training and the
 * whole squad. Hub only reads the season; it gathers what other document builders return and adds
 * each player's role and the free-change flags.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/leagues/League.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/team/FootballerDocuments.h"
#include "devserver/team/Management.h"
#include "devserver/team/TrainingSlots.h"

namespace devserver {
namespace {

// The place in the squad is the role: below Team::Starters, goalkeeper included, is the line-up,
// the next Team::BenchSize places are the bench, and whoever is left is a reserve.
const char* RoleAt(int place) {
    if (place < Team::Starters) {
        return "lineup";
    }
    return place < Team::Starters + Team::BenchSize ? "bench" : "reserve";
}

QJsonValue Hub(const Call& call) {
    const Season& season = call.OwnSeason();
    const Team& team = season.Own();
    QJsonArray players;
    for (int place = 0; place < team.squad.size(); ++place) {
        players.append(Merged(SquadDocument(team, place), {{"squad_role", RoleAt(place)}}));
    }
    QJsonObject management;
    // Gives one key per setting, such as tactics_can_change_free; a setting added to Settings
    // appears here without further work.
    for (const QString& setting : Settings) {
        management.insert(setting + u"_can_change_free"_s, CanChangeFree(season, setting, call.now));
    }
    return QJsonObject{
        {"team_instance_id", team.id},
        {"league_name", LeagueOf(season).name},
        {"league_logo_url", BadgeUrl(LeagueOf(season).tier)},
        {"name", team.name},
        {"logo_url", CrestUrl(team.kit)},
        {"star_count", team.stars},
        {"power", WirePower(team.Power())},
        {"tactics", team.tactics},
        {"playstyle", team.playstyle},
        {"tackling", team.tackling},
        {"formation_id", team.formationId},
        {"formation_name", FindById(Formations(), team.formationId)->name},
        {"training", TrainingSlotsDocument(season, call.now)},
        {"management", management},
        {"players", players},
        {"lineup_locked", IsLineupLocked(season, call.now)},
    };
}

} // namespace

void AddHubRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/hub"_s, Hub);
}

} // namespace devserver
