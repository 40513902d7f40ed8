/*
 * Serves the profile pages of coaches and lets the caller change his display name. A page is put
 * together by PageDocument from progress, trophies, avatar and the coach's seat, which is his team
 * in one of the world's seasons. Three kinds of coach have a page: those who play, invented ones
 * of the ladder, and the clubs' coaches, who are known only from their seat. A change of name is
 * written to the coach and also to the teams that carry a copy of it.
 */
#include "devserver/Routes.h"
#include "devserver/account/CoachDocuments.h"
#include "devserver/account/PlayerPages.h"
#include "devserver/account/TierLadder.h"
#include "devserver/http/Router.h"
#include "devserver/leagues/League.h"
#include "devserver/pictures/PictureUrls.h"
#include "devserver/shop/Avatars.h"
#include "devserver/world/Dice.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

/// A coach's team in one season, and the season.
struct Seat {
    // Null when the coach has no team; the index below then means nothing. It points into the
    // world's seasons, so a seat should not outlive the request.
    const Season* season = nullptr;
    int team = 0;
};

// The coach's own season comes first, and only without one are the seasons of others searched for
// a team that he coaches. The first match wins.
Seat SeatOf(const World& world, const QString& coachId) {
    if (const auto own = world.seasons.find(coachId); own != world.seasons.end()) {
        return {&own->second, own->second.own};
    }
    for (const auto& [holder, season] : world.seasons) {
        for (int team = 0; team < season.teams.size(); ++team) {
            if (season.teams[team].coachId == coachId) {
                return {&season, team};
            }
        }
    }
    return {};
}

QJsonValue TeamDocument(const Seat& seat) {
    if (!seat.season) {
        return {};
    }
    const Team& team = seat.season->teams[seat.team];
    const League& league = LeagueOf(*seat.season);
    return QJsonObject{
        {"team_instance_id", team.id},
        {"team_name", team.name},
        {"team_logo_url", CrestUrl(team.kit)},
        {"star_count", team.stars},
        {"power", team.Power()},
        {"league_id", league.id},
        {"league_name", league.name},
        {"league_logo_url", BadgeUrl(league.tier)},
        {"league_instance_id", seat.season->id},
        {"league_instance_status", u"active"_s},
    };
}

/// An invented coach of the ladder plays for the club that his row names, if any, in a season that the world doesn't
/// hold.
QJsonValue LadderTeamDocument(const LadderCoach& coach) {
    if (coach.teamName.isEmpty()) {
        return {};
    }
    // Seeded with the coach's id, so that his page shows the same club each time. The draws run in
    // the order league, stars, power; a new draw between them would shift the later ones.
    Dice dice(coach.id);
    const League& league = Leagues()[dice.Between(0, int(Leagues().size()) - 1)];
    return QJsonObject{
        {"team_instance_id", u"ladder-team-"_s + coach.id},
        {"team_name", coach.teamName},
        {"team_logo_url", CrestUrl(coach.kit)},
        {"star_count", dice.Between(1, 5)},
        {"power", dice.Between(55, 85)},
        {"league_id", league.id},
        {"league_name", league.name},
        {"league_logo_url", BadgeUrl(league.tier)},
        {"league_instance_id", u"ladder-season-"_s + league.id},
        {"league_instance_status", u"active"_s},
    };
}

/// The season's finished matches of the coach's team.
QJsonObject CareerDocument(const Seat& seat, const QDateTime& now) {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    // Without a seat the loop walks an empty list, and all the counts stay 0.
    for (const Fixture& fixture : seat.season ? seat.season->fixtures : QList<Fixture>()) {
        // Must come before the report is read below: a match still to be played or under way
        // doesn't count yet.
        if (!fixture.Involves(seat.team) || !fixture.IsFinished(now)) {
            continue;
        }
        const bool home = fixture.home == seat.team;
        // Seen from the coach's side: for an away team in a match that ends 1-2, home is false and
        // the difference is 2 - 1, a win.
        const int difference = fixture.report->GoalsOf(home) - fixture.report->GoalsOf(!home);
        ++(difference > 0 ? wins : difference == 0 ? draws : losses);
    }
    return {{"total_matches", wins + draws + losses}, {"wins", wins}, {"draws", draws}, {"losses", losses}};
}

QJsonObject TrophiesDocument(const QStringList& leagueIds) {
    QJsonArray championships;
    for (const QString& leagueId : leagueIds) {
        const League* league = FindById(Leagues(), leagueId);
        // An id that no league has is left out, and the count below is taken from the finished
        // array, so both agree. A league won twice is listed twice.
        if (!league) {
            continue;
        }
        championships.append(QJsonObject{
            {"league_id", league->id},
            {"league_name", league->name},
            {"league_logo_url", BadgeUrl(league->tier)},
            {"league_cup_url", BadgeUrl(league->tier)},
            {"star_count", league->tier + 1},
        });
    }
    return {{"championship_count", championships.size()}, {"championships", championships}};
}

// The team is passed apart from the seat, because a ladder coach has a team document but no season
// to take a seat in.
QJsonObject PageDocument(const QString& id, const QString& name, const Avatar& avatar, const Progression& earned,
                         const QStringList& championships, const Seat& seat, const QDateTime& now,
                         const QJsonValue& team) {
    const QJsonObject avatarDocument = AvatarDocument(avatar);
    return {
        {"id", id},
        {"display_name", name},
        {"progression", ProgressionDocument(earned)},
        {"career_stats", CareerDocument(seat, now)},
        {"trophies", TrophiesDocument(championships)},
        {"current_team", team},
        {"equipped_avatar_currency_id", avatarDocument[u"id"]},
        {"equipped_avatar", avatarDocument},
    };
}

QJsonValue OwnPage(const Call& call) {
    const Coach& coach = call.Caller();
    const Seat seat = SeatOf(call.world, coach.id);
    return PageDocument(coach.id, coach.name, EquippedAvatar(call.world, coach), call.world.progressions[coach.id],
                        call.world.championships[coach.id], seat, call.now, TeamDocument(seat));
}

/// A coach who plays, or one of the clubs' coaches whom the server plays: their progress follows from their id.
QJsonValue OtherPage(const Call& call) {
    // The lookups go from coaches who play to the ladder and then to the clubs. HasProfilePage
    // accepts the same three kinds, so change both together.
    const QString id = call.Argument("player");
    if (Coach* coach = FindById(call.world.coaches, id)) {
        const Seat seat = SeatOf(call.world, id);
        return PageDocument(id, coach->name, EquippedAvatar(call.world, *coach), call.world.progressions[id],
                            call.world.championships[id], seat, call.now, TeamDocument(seat));
    }
    if (const LadderCoach* ladder = FindLadderCoach(id)) {
        // The empty list and the empty seat give a ladder coach no trophies and a career of zeros.
        return PageDocument(id, ladder->name, DefaultAvatar(id), ladder->earned, {}, {}, call.now,
                            LadderTeamDocument(*ladder));
    }
    const Seat seat = SeatOf(call.world, id);
    if (!seat.season) {
        throw Refusal{404, u"player_profile_not_found"_s};
    }
    // These figures are stored nowhere; they are drawn from the id again for each page, so the
    // order of the draws matters. 200 to 6000 XP means levels 2 to 31, and up to 640 cups reach
    // every tier.
    Dice dice(id);
    const Progression earned{.xp = dice.Between(200, 6000), .cups = dice.Between(0, 640)};
    QStringList championships;
    for (int won = dice.Between(0, 4); won > 0; --won) {
        // Picks among the first three leagues, with repeats possible.
        championships.append(Leagues()[dice.Between(0, 2)].id);
    }
    return PageDocument(id, seat.season->teams[seat.team].coachName, DefaultAvatar(id), earned, championships, seat,
                        call.now, TeamDocument(seat));
}

QJsonValue Policy(const Call& call) {
    // A coach who has never changed his name counts 0, which makes the next change free and its
    // cost null.
    const int changes = call.world.nameChanges[call.Caller().id];
    return QJsonObject{
        {"can_change_free", changes == 0},
        {"display_name_change_count", changes},
        // Unlike the other prices of the game, this one names its currency by "currency_code".
        {"change_cost", changes == 0 ? QJsonValue()
                                     : QJsonObject{{"amount", NameChangePrice},
                                                   {"currency_code", CodeOf(Price{NameChangePrice}.currency)}}},
    };
}

QJsonValue ChangeName(const Call& call) {
    const QString asked = call.Text("display_name").trimmed();
    // Checked before anything is charged or counted. The size is in UTF-16 units after trimming,
    // so 50 pass and 51 are refused.
    if (asked.isEmpty() || asked.size() > LongestDisplayName) {
        throw Refusal{400, u"invalid_request"_s};
    }
    int& changes = call.world.nameChanges[call.Caller().id];
    const bool charged = changes > 0;
    if (charged) {
        // Charged before the counter and the name move, so if Charge throws, both stay as they
        // were.
        call.CallersWallet().Charge({NameChangePrice});
    }
    ++changes;
    // A censored word doesn't refuse the name: it is stored with stars, and the response says so.
    const QString name = Censored(asked);
    call.Caller().name = name;
    // The documents of his matches name the coach of each side from the team's seat.
    for (auto& [holder, season] : call.world.seasons) {
        // Goes through the seasons of all coaches, as his team may also sit in another's.
        for (Team& team : season.teams) {
            if (team.coachId == call.Caller().id) {
                team.coachName = name;
            }
        }
    }
    // The profile is built last, so it already holds the new name and the charged wallet.
    return QJsonObject{{"profile", ProfileDocument(call)}, {"name_censored", name != asked}, {"charged", charged}};
}

} // namespace

bool HasProfilePage(const World& world, const QString& coachId) {
    return std::ranges::any_of(world.coaches, [&](const Coach& coach) { return coach.id == coachId; }) ||
           FindLadderCoach(coachId) || SeatOf(world, coachId).season;
}

QString Censored(QString name) {
    for (const QString& word : CensoredWords) {
        for (qsizetype at = name.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = name.indexOf(word, at + word.size(), Qt::CaseInsensitive)) {
            // As many stars as the word has units, so the name keeps its length and the search can
            // go on right behind them. Words inside longer ones match too: "Idiots" becomes
            // "*****s".
            name.replace(at, word.size(), QString(word.size(), u'*'));
        }
    }
    return name;
}

void AddPlayerPageRoutes(Router& router) {
    router.Add(u"GET /api/v1/player/profile-page"_s, OwnPage);
    // The name in braces is the one that OtherPage passes to Argument.
    router.Add(u"GET /api/v1/player/profiles/{player}/profile-page"_s, OtherPage);
    router.Add(u"GET /api/v1/player/display-name-policy"_s, Policy);
    router.Add(u"PUT /api/v1/player/display-name"_s, ChangeName);
}

} // namespace devserver
