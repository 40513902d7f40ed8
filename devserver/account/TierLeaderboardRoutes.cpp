/*
 * Serves the cup tiers and their leaderboards. For each request, `StandingsOf` gathers the tier's
 * coaches, real and made up, in ranking order, and `Leaderboard` cuts a page from them and adds
 * the caller's own row. Nothing is cached, so a change in cups shows in the next answer. Tiers
 * count from 0 in the code and from 1 in the route.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/account/TierLadder.h"
#include "devserver/http/Router.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/shop/Avatars.h"
#include "devserver/world/World.h"

#include <QJsonArray>

namespace devserver {
namespace {

constexpr qint64 LargestPage = 100;

/// One row of a tier, before it has its rank.
struct Standing {
    QString id;
    QString name;
    Progression earned;
    QString teamName;
    int kit = 0;
    Avatar avatar;
};

/// The coaches who play here and the ladder's, the most cups first.
QList<Standing> StandingsOf(World& world, int tier) {
    QList<Standing> standings;
    for (const Coach& coach : world.coaches) {
        // A coach without a progression gets an empty one here and is ranked with 0 cups.
        const Progression& earned = world.progressions[coach.id];
        if (TierOf(earned.cups) != tier) {
            continue;
        }
        const auto season = world.seasons.find(coach.id);
        // A coach who has no season is still listed, but without a team.
        const Team* team = season == world.seasons.end() ? nullptr : &season->second.Own();
        standings.append({coach.id, coach.name, earned, team ? team->name : QString(), team ? team->kit : 0,
                          EquippedAvatar(world, coach)});
    }
    for (const LadderCoach& coach : LadderCoaches()) {
        if (TierOf(coach.earned.cups) == tier) {
            standings.append({coach.id, coach.name, coach.earned, coach.teamName, coach.kit, DefaultAvatar(coach.id)});
        }
    }
    // The swapped cups make the order descending, while the ids ascend: 300 cups come before 200,
    // and at 300 each the smaller id comes first. The tie-break keeps pages consistent between
    // requests.
    std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) {
        return std::tie(b.earned.cups, a.id) < std::tie(a.earned.cups, b.id);
    });
    return standings;
}

QJsonObject EntryDocument(const Standing& standing, int rank, const QString& callerId) {
    // An empty name is the sign of no team. The kit can't serve for that, as a ladder coach
    // without a team has one too.
    const bool hasTeam = !standing.teamName.isEmpty();
    return {
        {"rank", rank},
        {"player_id", standing.id},
        {"display_name", standing.name},
        {"cups", standing.earned.cups},
        {"peak_cups", standing.earned.peakCups},
        {"level", ProgressionDocument(standing.earned)[u"level"]},
        {"team_name", hasTeam ? QJsonValue(standing.teamName) : QJsonValue()},
        {"team_logo_url", hasTeam ? QJsonValue(CrestUrl(standing.kit)) : QJsonValue()},
        {"equipped_avatar", AvatarDocument(standing.avatar)},
        {"is_current_player", standing.id == callerId},
    };
}

QJsonObject Leaderboard(const Call& call, int tier) {
    const QString callerId = call.Caller().id;
    // A limit of 250 is cut to 100, and the answer reports the cut value.
    const qint64 limit = std::min(call.Count("limit", 50), LargestPage);
    const qint64 offset = call.Count("offset", 0);
    const QList<Standing> standings = StandingsOf(call.world, tier);
    QJsonArray entries;
    // With 64 standings, offset 50 and limit 50 give places 50 to 63, ranked 51 to 64. An offset
    // past the end gives an empty page.
    for (qint64 place = offset; place < std::min<qint64>(standings.size(), offset + limit); ++place) {
        entries.append(EntryDocument(standings[place], int(place) + 1, callerId));
    }
    // Searches the whole tier, not the page, so the caller's rank is known even when the row is on
    // another page. It is null when the caller is in another tier.
    const auto own = std::ranges::find(standings, callerId, &Standing::id);
    const bool isListed = own != standings.end();
    const int ownRank = int(own - standings.begin()) + 1;
    return {
        {"tier", CupTierDocument(tier)},
        {"total_players", standings.size()},
        {"my_rank", isListed ? QJsonValue(ownRank) : QJsonValue()},
        {"my_cups", call.world.progressions[callerId].cups},
        {"my_entry", isListed ? QJsonValue(EntryDocument(*own, ownRank, callerId)) : QJsonValue()},
        {"limit", limit},
        {"offset", offset},
        {"entries", entries},
    };
}

QJsonValue OwnTier(const Call& call) {
    return Leaderboard(call, TierOf(call.world.progressions[call.Caller().id].cups));
}

QJsonValue TierByRank(const Call& call) {
    bool isNumber = false;
    const int rank = call.Argument("rank").toInt(&isNumber);
    // Text that isn't a number and a rank outside 1 to `CupTiers` get the same 404; rank 1 is tier
    // 0.
    if (!isNumber || rank < 1 || rank > CupTiers) {
        throw Refusal{404, u"cup_tier_not_found"_s};
    }
    return Leaderboard(call, rank - 1);
}

QJsonValue TierList(const Call& /*call*/) {
    QJsonArray tiers;
    for (int tier = 0; tier < CupTiers; ++tier) {
        tiers.append(CupTierDocument(tier));
    }
    return tiers;
}

} // namespace

void AddTierLeaderboardRoutes(Router& router) {
    router.Add(u"GET /api/v1/player/tier-leaderboard"_s, OwnTier);
    router.Add(u"GET /api/v1/player/tier-leaderboards/{rank}"_s, TierByRank);
    router.Add(u"GET /api/v1/player/cup-tiers"_s, TierList);
}

} // namespace devserver
