/*
 * Serves the HTTP requests about a team's friendlies: whether one can be played now and for how
 * much, playing it, watching it and listing the past ones. Start charges the caller and has the
 * friendly played within the same request, so Watch and History read a finished report out of the
 * season. Status and Start put the same question to ReasonAgainstFriendly, so both agree on what
 * stands in the way. Watch marks a friendly as watched, and until then History holds back its
 * score.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/matches/EventsDocument.h"
#include "devserver/matches/Friendlies.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/season/FixtureDocuments.h"
#include "devserver/team/FootballerDocuments.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

QJsonObject TeamDocument(const Team& team) {
    const QJsonObject details{
        {"power", WirePower(team.Power())},       {"star_count", team.stars},
        {"coach_name", WireText(team.coachName)}, {"has_coach", !team.coachId.isEmpty()},
        {"coach", CoachDocument(team)},
    };
    return Merged(SideDocument(team), details);
}

// Shared by Start and Watch. The price paid comes from the friendly itself, while next_price is
// worked out from the season's present count, so watching an old friendly still shows today's
// price.
QJsonObject MatchupDocument(const Season& season, const Friendly& friendly) {
    return {
        {"friendly_match_id", friendly.id},
        {"my_team", TeamDocument(season.Own())},
        {"opponent", TeamDocument(season.teams[friendly.opponent])},
        {"price_paid", friendly.price},
        {"currency_code", CodeOf(Currency::Coin)},
        {"next_price", FriendlyPrice(season.friendlies.size())},
    };
}

// The squad in the friendly holds the power after the match, so the power before is found by
// taking the gain off: a power of 70 with a gain of 2 was 68. Each id among the gains must belong
// to that squad, since the lookup is dereferenced directly.
QJsonArray GainsDocument(const Friendly& friendly) {
    return ArrayOf(friendly.gains.keys(), [&](const QString& id) {
        const Footballer& footballer = *FindById(friendly.squad, id);
        return QJsonObject{
            {"player_instance_id", id},
            {"name", footballer.name},
            {"power_before", WirePower(footballer.power - friendly.gains[id])},
            {"power_after", WirePower(footballer.power)},
            {"gain", friendly.gains[id]},
        };
    });
}

QJsonArray InjuriesDocument(const Friendly& friendly) {
    QJsonArray injuries;
    for (const MatchEvent& event : friendly.report.events) {
        // Null for an injury to somebody outside the friendly's squad, and for the engine's line
        // that no replacement is available, which is an Injury event without a footballer. Both
        // are left out, so that line does not count as a second injury.
        const Footballer* footballer = FindById(friendly.squad, event.footballerId);
        if (event.type == EventType::Injury && footballer) {
            injuries.append(QJsonObject{
                {"player_instance_id", footballer->id},
                {"name", footballer->name},
                {"severity", SeverityOf(*footballer)},
                {"matches_out", footballer->injuredFor},
                {"minute", event.minute},
            });
        }
    }
    return injuries;
}

QJsonValue Status(const Call& call) {
    const Season& season = call.OwnSeason();
    const QString reason = ReasonAgainstFriendly(season, call.now);
    const qsizetype played = season.friendlies.size();
    // The first count above `played` at which a new tier begins. With tiers of 3, 0 to 2 played
    // give 3, and 3 played give (3 / 3 + 1) * 3 = 6, as a count on the boundary already belongs to
    // the next tier.
    const qsizetype nextTierAt = (played / FriendliesPerPriceTier + 1) * FriendliesPerPriceTier;
    return QJsonObject{
        {"available", reason.isEmpty()},
        {"price", FriendlyPrice(played)},
        {"currency_code", CodeOf(Currency::Coin)},
        {"matches_played", played},
        {"next_tier_at", nextTierAt},
        {"next_tier_price", FriendlyPrice(nextTierAt)},
        {"unavailable_reason", WireText(reason)},
        {"in_flight_friendly_id", reason == u"in_progress" ? season.friendlies.last().id : QJsonValue()},
        {"lineup_blockers", BlockersDocument(season.Own())},
    };
}

QJsonValue Start(const Call& call) {
    Season& season = call.OwnSeason();
    const QString reason = ReasonAgainstFriendly(season, call.now);
    // Tested ahead of the general case because the refusal has a code of its own and carries the
    // blockers, which the client could not learn from the reason alone.
    if (reason == u"lineup_not_ready") {
        throw Refusal{409, u"friendly_lineup_incomplete"_s, QJsonObject{{"blockers", BlockersDocument(season.Own())}}};
    }
    if (!reason.isEmpty()) {
        throw Refusal{409, u"friendly_"_s + reason};
    }
    // The price is read before the friendly is played, from the count that Status quoted it for.
    // Every refusal above is thrown before any coins are taken.
    call.CallersWallet().Charge({FriendlyPrice(season.friendlies.size())});
    // PlayFriendly runs before the body of MatchupDocument, so next_price is reckoned from the
    // count as the friendly has left it.
    return MatchupDocument(season, PlayFriendly(season, call.now, call.world.seed));
}

QJsonValue Watch(const Call& call) {
    Season* season = call.CallersSeason();
    // A caller without a season and an unknown friendly end in the same 404.
    Friendly* friendly = season ? FindById(season->friendlies, call.Argument("friendly")) : nullptr;
    if (!friendly) {
        throw Refusal{404, u"friendly_match_not_found"_s};
    }
    // Changes the season although the request is a GET: from here on History shows the goals of
    // this friendly.
    friendly->isWatched = true;
    const QJsonObject outcome{
        {"status", "finished"},
        {"my_goals", friendly->report.homeGoals},
        {"opponent_goals", friendly->report.awayGoals},
        {"events", EventsDocument(friendly->report)},
        {"power_gains", GainsDocument(*friendly)},
        {"injuries", InjuriesDocument(*friendly)},
        {"team_power", WirePower(season->Own().Power())},
    };
    return Merged(MatchupDocument(*season, *friendly), outcome);
}

QJsonValue History(const Call& call) {
    const Season& season = call.OwnSeason();
    const qint64 limit = call.Count("limit", 0);
    const QList<Friendly> newestFirst(season.friendlies.rbegin(), season.friendlies.rend());
    // A limit of 0, or none, becomes -1, which QList::mid takes as everything to the end. With
    // five friendlies, a limit of 2 gives the fifth and the fourth.
    return ArrayOf(newestFirst.mid(0, limit > 0 ? limit : -1), [&](const Friendly& friendly) {
        const Team& opponent = season.teams[friendly.opponent];
        return QJsonObject{
            {"friendly_match_id", friendly.id},
            {"status", "finished"},
            {"opponent_name", opponent.name},
            {"opponent_logo_url", CrestUrl(opponent.kit)},
            {"my_goals", friendly.isWatched ? friendly.report.homeGoals : QJsonValue()},
            {"opponent_goals", friendly.isWatched ? friendly.report.awayGoals : QJsonValue()},
            {"price_paid", friendly.price},
            {"played_at", WireTime(friendly.playedAt)},
        };
    });
}

} // namespace

void AddFriendlyRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/friendly-matches/status"_s, Status);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/friendly-matches"_s, Start);
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/friendly-matches"_s, History);
    router.Add(u"GET /api/v1/football-domain/friendly-matches/{friendly}/watch"_s, Watch);
}

} // namespace devserver
