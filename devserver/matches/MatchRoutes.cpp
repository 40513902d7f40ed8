/*
 * Serves a league match to its watcher and pays out the rewards that matches have earned. Watch
 * reads a fixture of the caller's season whose report already exists and changes nothing.
 * ClaimRewards empties the caller's list of waiting rewards into his wallet and answers with each
 * of them, their sum and the new balance.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/matches/EventsDocument.h"
#include "devserver/season/FixtureDocuments.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

QJsonValue Watch(const Call& call) {
    const Season* season = call.CallersSeason();
    // The search is confined to the caller's own season, so a match of another season is not found
    // either.
    const Fixture* fixture = season ? FindById(season->fixtures, call.Argument("match")) : nullptr;
    if (!fixture) {
        throw Refusal{404, u"match_not_found"_s};
    }
    // A fixture has no report until it has been played or forfeited; the report is dereferenced
    // below, so this must come first.
    if (!fixture->report) {
        throw Refusal{409, u"match_not_watchable"_s};
    }
    const auto side = [&](int place) {
        const Team& team = season->teams[place];
        return Merged(SideDocument(team), {{"coach", CoachDocument(team)}});
    };
    const Report& report = *fixture->report;
    // Built in any case, but sent only when a side has forfeited; otherwise the field is null.
    const QJsonObject forfeit{{"side", report.forfeitedBy}, {"reason", "lineup_incomplete"}};
    return QJsonObject{
        {"server_time", WireTime(call.now)},
        {"match_id", fixture->id},
        {"status", StatusOf(*fixture, call.now)},
        {"kickoff_at", WireTime(fixture->kickoff)},
        {"live_until", WireTime(fixture->liveUntil)},
        {"home_team", side(fixture->home)},
        {"away_team", side(fixture->away)},
        {"result", ResultDocument(report)},
        {"forfeit", report.forfeitedBy.isEmpty() ? QJsonValue() : forfeit},
        {"events", EventsDocument(report)},
    };
}

QJsonValue ClaimRewards(const Call& call) {
    QJsonArray claims;
    Wallet total;
    // The exchange takes the rewards out of the world as it hands them over, so none is paid
    // twice: a second claim finds an empty list and answers with no claims and an empty total.
    for (const MatchReward& reward : std::exchange(call.world.matchRewards[call.Caller().id], {})) {
        total.Add(reward.prize);
        claims.append(QJsonObject{
            {"match_id", reward.matchId},
            {"team_instance_id", reward.teamId},
            {"day", reward.round},
            {"scheduled_at", WireTime(reward.kickoff)},
            {"is_home", reward.isHome},
            {"outcome", reward.outcome},
            {"rewards", RewardsDocument(reward.prize)},
        });
    }
    Wallet& wallet = call.CallersWallet();
    // Added before the answer is built, so that the wallet sent back includes the prizes.
    wallet.Add(total);
    return QJsonObject{
        {"claims", claims}, {"total_rewards", RewardsDocument(total)}, {"wallet", WalletDocument(wallet)}};
}

} // namespace

void AddMatchRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/matches/{match}/watch"_s, Watch);
    router.Add(u"POST /api/v1/football-domain/match-rewards/claim"_s, ClaimRewards);
}

} // namespace devserver
