/*
 * Answers two reads of a season: the coach's own matches, and the calendar of the whole league.
 * Both handlers turn fixtures into JSON rows in the order in which the season holds them, and
 * judge how far a match has got by call.now, the same moment that they send as server_time.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/season/FixtureDocuments.h"

namespace devserver {
namespace {

QJsonValue OwnMatches(const Call& call) {
    const Season& season = call.OwnSeason();
    const Team& team = season.Own();
    // The coach's side is the same in every row, home or away, so it is built once and merged into
    // each match.
    const QJsonObject ownSide{
        {"team_name", team.name},
        {"team_logo_url", CrestUrl(team.kit)},
        {"team_coach_name", team.coachName},
        {"team_coach", CoachDocument(team)},
    };
    QJsonArray matches;
    for (const Fixture& fixture : season.fixtures) {
        if (fixture.Involves(season.own)) {
            matches.append(Merged(OwnFixtureDocument(season, fixture, call.now), ownSide));
        }
    }
    return QJsonObject{
        {"server_time", WireTime(call.now)},
        {"league_instance_id", season.id},
        {"team_instance_id", team.id},
        {"matches", matches},
    };
}

QJsonValue Calendar(const Call& call) {
    const Season& season = call.OwnSeason();
    const auto row = [&](const Fixture& fixture) {
        // A report is there from the kick-off, so its presence doesn't mean that it may be shown:
        // the result stays null until the match is finished.
        const QJsonObject sides{
            {"home", SideDocument(season.teams[fixture.home])},
            {"away", SideDocument(season.teams[fixture.away])},
            {"result", fixture.IsFinished(call.now) ? ResultDocument(*fixture.report) : QJsonValue()},
        };
        return Merged(ScheduleDocument(season, fixture, call.now), sides);
    };
    return QJsonObject{
        {"server_time", WireTime(call.now)},
        {"league_instance_id", season.id},
        {"matches", ArrayOf(season.fixtures, row)},
    };
}

} // namespace

void AddFixtureRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/my-matches"_s, OwnMatches);
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/matches"_s, Calendar);
}

} // namespace devserver
