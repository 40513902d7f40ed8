/*
 * Tells a coach where they stand: whether they have a team and, if so, its league, contract, next
 * match and last result. TeamStatus looks up the season and hands it to Assignment, which puts the
 * single entry of the list together.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/leagues/Contracts.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/season/FixtureDocuments.h"
#include "devserver/season/Table.h"

namespace devserver {
namespace {

QJsonObject Assignment(const Season& season, const QDateTime& now) {
    const Team& team = season.Own();
    const League& league = LeagueOf(season);
    // Either may be null, the next when no match is left and the last when there has been none
    // yet; the document then holds null in its place.
    const Fixture* next = season.NextFixture(now);
    const Fixture* last = season.LastFixture(now);
    const bool isOver = season.IsOver(now);
    // The prize is worked out only for a season that is over, and is 0 before that. It uses the
    // same SeasonPrize and OwnRank as the acknowledgment, so the coins announced are the coins
    // paid.
    return {
        {"team_instance_id", team.id},
        {"league_instance_id", season.id},
        {"league_instance_status", season.Status(now)},
        {"league_name", league.name},
        {"league_logo_url", BadgeUrl(league.tier)},
        {"team_name", team.name},
        {"team_logo_url", CrestUrl(team.kit)},
        {"contract_status", season.ContractStatus(now)},
        {"requires_season_acknowledgment", isOver},
        {"pending_reward_coins", isOver ? SeasonPrize(league, season.targetRank, OwnRank(season, now)).coins : 0},
        {"next_match",
         next ? Merged(OwnFixtureDocument(season, *next, now), {{"my_coach", CoachDocument(team)}}) : QJsonValue()},
        {"last_result", last ? OwnFixtureDocument(season, *last, now) : QJsonValue()},
    };
}

QJsonValue TeamStatus(const Call& call) {
    // Having no season is a normal answer here, not a refusal: the flag is false and the list is
    // empty.
    const Season* season = call.CallersSeason();
    return QJsonObject{
        {"server_time", WireTime(call.now)},
        {"live_window_sec", qint64(LiveWindow(call.options).count())},
        {"has_team_instance", season != nullptr},
        {"assignments", season ? QJsonArray{Assignment(*season, call.now)} : QJsonArray()},
    };
}

} // namespace

void AddTeamStatusRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/me/team-instance"_s, TeamStatus);
}

} // namespace devserver
