/*
 * Shows a coach his line-up and formations and lets him change them. The order of Team::squad is
 * the line-up: place 0 is the goalkeeper, the rest of the first Team::Starters play outfield, then
 * come bench and reserves. RosterDocument turns that order into JSON, and IdsOf and Arranged turn
 * a submitted roster back into it. ApplySetup and Unlock answer with Setup, so the client gets the
 * state after its change.
 */
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/team/FootballerDocuments.h"
#include "devserver/team/Management.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

// The key of the formation's free-change countdown and price; it has to equal the entry in
// Settings, or the hub and the policy would read another countdown.
const QString Setting = u"formation"_s;

const Formation& FormationOf(const QString& id) {
    const Formation* formation = FindById(Formations(), id);
    if (!formation) {
        throw Refusal{404, u"formation_not_found"_s};
    }
    return *formation;
}

QJsonObject SlotDocument(const Formation& formation, int slot) {
    const PitchPlace& place = formation.places[slot];
    return {{"slot_id", slot}, {"position", place.position}, {"field_x", place.x}, {"field_y", place.y}};
}

// `formation` must be the element of Formations() itself, not a copy, because its address gives
// the order: the third entry gives 2. Slot 0, the goalkeeper's, is left out.
QJsonObject CatalogueEntry(const Season& season, const Formation& formation) {
    QJsonArray outfield;
    for (int slot = 1; slot < Team::Starters; ++slot) {
        outfield.append(SlotDocument(formation, slot));
    }
    return Merged(FormationDocument(season, formation), {{"description", formation.description},
                                                         {"slots", outfield},
                                                         {"order", int(&formation - Formations().data())}});
}

QJsonObject RosterDocument(const Team& team) {
    const Formation& formation = FormationOf(team.formationId);
    QJsonArray outfield;
    QJsonArray bench;
    QJsonArray reserves;
    for (int place = 1; place < team.squad.size(); ++place) {
        // For a starter, place and slot are the same number.
        if (place < Team::Starters) {
            outfield.append(Merged(SlotDocument(formation, place), {{"player", SquadDocument(team, place)}}));
        } else {
            (place < Team::Starters + Team::BenchSize ? bench : reserves).append(SquadDocument(team, place));
        }
    }
    const PitchPlace& goal = formation.places.first();
    return {
        {"goalkeeper", QJsonObject{{"field_x", goal.x}, {"field_y", goal.y}, {"player", SquadDocument(team, 0)}}},
        {"slots", outfield},
        {"bench", bench},
        {"reserves", reserves},
    };
}

QJsonValue Setup(const Call& call) {
    const Season& season = call.OwnSeason();
    const Team& team = season.Own();
    QJsonObject setup{
        {"team_instance_id", team.id},
        {"lineup_locked", IsLineupLocked(season, call.now)},
        {"current_formation_id", team.formationId},
        {"current_formation_name", FormationOf(team.formationId).name},
        {"roster", RosterDocument(team)},
        {"formation_change", FreeChangeDocument(season, Setting, call.now)},
        {"formation_paid_change", CostDocument(ChangePrice(Setting))},
        {"formations", ArrayOf(Formations(), std::bind_front(CatalogueEntry, std::cref(season)))},
        {"wallet", WalletDocument(call.CallersWallet())},
    };
    // With no next fixture the three fields are absent, not null.
    if (const Fixture* next = season.NextFixture(call.now)) {
        setup.insert(u"lineup_lock_at", WireTime(LineupLockTime(*next)));
        setup.insert(u"next_match_scheduled_at", WireTime(next->kickoff));
        setup.insert(u"next_match_id", next->id);
    }
    return setup;
}

/// The ids of a submitted roster in the order of Team::squad; an empty place gives an empty id.
QStringList IdsOf(const QJsonValue& roster) {
    const auto idOf = [](const QJsonValue& player) { return player[u"instance_id"].toString(); };
    // Filled with empty ids up front, so bench and reserves follow from Team::Starters on even if
    // slots are missing.
    QStringList ids(Team::Starters);
    ids[0] = idOf(roster[u"goalkeeper"][u"player"]);
    for (const QJsonValue slot : roster[u"slots"].toArray()) {
        // A missing slot_id reads as 0 and is passed over, which also keeps a slot from
        // overwriting the goalkeeper.
        if (const int id = slot[u"slot_id"].toInt(); id > 0 && id < Team::Starters) {
            ids[id] = idOf(slot[u"player"]);
        }
    }
    for (const QStringView list : {u"bench", u"reserves"}) {
        for (const QJsonValue player : roster[list].toArray()) {
            ids.append(idOf(player));
        }
    }
    return ids;
}

/// A player who joined after the coach's copy of the roster was read is not in it: he goes to the reserves.
QList<Footballer> Arranged(const Team& team, QStringList ids) {
    // Two empty places count as duplicates, as both have an empty id. A list longer than the squad
    // must name someone who isn't in it.
    if (ids.removeDuplicates() > 0 || ids.size() > team.squad.size()) {
        throw Refusal{422, u"invalid_arrangement"_s};
    }
    // `ids` already has at least Team::Starters entries, so someone added here never lands among
    // the starters.
    for (const Footballer& footballer : team.squad) {
        if (!ids.contains(footballer.id)) {
            ids.append(footballer.id);
        }
    }
    QList<Footballer> squad;
    for (const QString& id : std::as_const(ids)) {
        const Footballer* footballer = FindById(team.squad, id);
        if (!footballer) {
            throw Refusal{422, u"invalid_arrangement"_s};
        }
        // The size of `squad` is the place about to be filled, so only starters have to be able to
        // play.
        if (squad.size() < Team::Starters && !footballer->CanPlay()) {
            throw Refusal{422, u"player_"_s + footballer->ReasonNotToPlay()};
        }
        squad.append(*footballer);
    }
    return squad;
}

QJsonValue ApplySetup(const Call& call) {
    Season& season = call.OwnSeason();
    Team& team = season.Own();
    const Formation& formation = FormationOf(call.Text("formation_id"));
    if (IsLineupLocked(season, call.now)) {
        throw Refusal{409, u"lineup_locked"_s};
    }
    if (!IsUnlocked(season, formation)) {
        throw Refusal{409, u"formation_locked"_s};
    }
    // Built before paying: a refused arrangement uses up neither the free change nor coins. The
    // team is changed only after PayForChange, which can refuse as well.
    const QList<Footballer> squad = Arranged(team, IdsOf(call.Object("roster")));
    // Moving players within the current formation is free.
    if (formation.id != team.formationId) {
        PayForChange(call, Setting);
    }
    team.formationId = formation.id;
    team.squad = squad;
    return Setup(call);
}

QJsonValue Unlock(const Call& call) {
    Season& season = call.OwnSeason();
    const Formation& formation = FormationOf(call.Argument("formation"));
    // An unlocked formation isn't charged again; the request just gets the setup. Unlocking
    // doesn't switch the team to it.
    if (!IsUnlocked(season, formation)) {
        call.CallersWallet().Charge({formation.unlockCost});
        season.unlockedFormations.append(formation.id);
    }
    return Setup(call);
}

} // namespace

void AddFormationRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/formation-setup"_s, Setup);
    router.Add(u"PUT /api/v1/football-domain/team-instances/{team}/formation-setup"_s, ApplySetup);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/formations/{formation}/unlock"_s, Unlock);
}

} // namespace devserver
