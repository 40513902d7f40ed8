#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/team/TrainingSlots.h"
#include "devserver/world/Dice.h"
#include "devserver/world/World.h"

namespace devserver {
namespace {

constexpr Price InstantFinishPrice{15};

// An unknown category ends here with 400, before it can serve as a key of season.trainings.
QString Category(const Call& call) {
    const QString category = call.Argument("category");
    if (!TrainingCategories.contains(category)) {
        throw Refusal{400, u"invalid_training_category"_s};
    }
    return category;
}

QJsonObject ArrangementDocument(const Team& team) {
    QJsonArray lineup;
    // Place 0 is the goalkeeper, who has a field of his own, so slot ids begin at 1.
    for (int slot = 1; slot < Team::Starters; ++slot) {
        lineup.append(QJsonObject{
            {"slot_id", slot}, {"player_instance_id", team.squad[slot].id}, {"position", team.PositionAt(slot)}});
    }
    // The squad must hold at least Starters + BenchSize footballers, as sliced() requires its
    // whole range to exist.
    return {
        {"gk_player_instance_id", team.squad.first().id},
        {"lineup", lineup},
        {"bench", ArrayOf(team.squad.sliced(Team::Starters, Team::BenchSize), std::mem_fn(&Footballer::id))},
    };
}

QJsonObject Overview(const Call& call) {
    const Season& season = call.OwnSeason();
    return {
        {"team_instance_id", season.Own().id},
        {"duration_seconds", qint64(TrainingDuration.count())},
        {"instant_finish_cost", CostDocument(InstantFinishPrice)},
        {"slots", TrainingSlotsDocument(season, call.now)},
        {"team_power", WirePower(season.Own().Power())},
        {"wallet", WalletDocument(call.CallersWallet())},
    };
}

/// The young learn faster.
double GainOf(const Footballer& footballer, quint32 seed) {
    // Id, power and seed fix the throw: asking again at the same power gives the same gain, and a
    // footballer who has grown gets a new throw.
    Dice dice(footballer.id + QString::number(footballer.power), seed);
    // Counted in tenths: 6 to 12 gives a gain of 0.6 to 1.2, and the 4 extra for those under 24
    // make it 1.0 to 1.6.
    return (dice.Between(6, 12) + (footballer.age < 24 ? 4 : 0)) / 10.0;
}

QJsonValue Start(const Call& call) {
    Season& season = call.OwnSeason();
    Team& team = season.Own();
    const QString category = Category(call);
    const int place = team.PlaceOf(call.Text("player_instance_id"));
    if (place < 0) {
        throw Refusal{404, u"player_instance_not_found"_s};
    }
    Footballer& footballer = team.squad[place];
    if (season.trainings.contains(category)) {
        throw Refusal{409, u"training_slot_busy"_s};
    }
    // Relies on the categories standing in the order of Line: a CB is in Line::Defence, which is
    // 1, and so belongs to "defender".
    if (TrainingCategories[int(LineOf(footballer.position))] != category) {
        throw Refusal{422, u"training_category_mismatch"_s};
    }
    const std::optional<int> standIn = place < Team::Starters ? team.BestStandIn(place) : std::nullopt;
    if (place < Team::Starters && !standIn) {
        throw Refusal{409, u"no_lineup_replacement"_s};
    }

    footballer.isTraining = true;
    // Recorded before the swap, because footballer and *standIn name places in the squad: after
    // it, each would give the other man.
    season.trainings[category] = {footballer.id, standIn ? team.squad[*standIn].id : QString(), call.now,
                                  GainOf(footballer, call.world.seed)};
    if (!standIn) {
        return Overview(call);
    }
    team.squad.swapItemsAt(place, *standIn);
    return Merged(Overview(call), {{"current_arrangement", ArrangementDocument(team)}});
}

QJsonValue Complete(const Call& call) {
    Season& season = call.OwnSeason();
    Team& team = season.Own();
    const QString category = Category(call);
    const bool isInstant = call.Flag("instant_finish");
    if (!season.trainings.contains(category)) {
        throw Refusal{409, u"no_active_training"_s};
    }
    // Time is looked at first, so an instant finish asked for after the full duration costs
    // nothing.
    if (call.now < season.trainings[category].startedAt + TrainingDuration) {
        if (!isInstant) {
            throw Refusal{409, u"training_not_complete"_s};
        }
        call.CallersWallet().Charge(InstantFinishPrice);
    }

    // Frees the slot, so the view built below shows it as idle.
    const Training training = season.trainings.take(category);
    const int place = team.PlaceOf(training.footballerId);
    Footballer& footballer = team.squad[place];
    // Cleared before CanPlay() is asked below, which would otherwise refuse him as "in_training".
    footballer.isTraining = false;
    footballer.power += training.gain;
    QJsonObject outcome{{"claimed_player", QJsonObject{{"player_instance_id", footballer.id},
                                                       {"player_power", WirePower(footballer.power)},
                                                       {"power_gain", training.gain}}}};

    // He gets his place back, unless his stand-in has left the pitch meanwhile.
    if (const int lent = team.PlaceOf(training.standInId); lent >= 0 && lent < Team::Starters && footballer.CanPlay()) {
        team.squad.swapItemsAt(place, lent);
        outcome.insert(u"current_arrangement", ArrangementDocument(team));
    }
    return Merged(Overview(call), outcome);
}

} // namespace

void AddTrainingRoutes(Router& router) {
    router.Add(u"GET /api/v1/football-domain/team-instances/{team}/training"_s, Overview);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/training/{category}/start"_s, Start);
    router.Add(u"POST /api/v1/football-domain/team-instances/{team}/training/{category}/complete"_s, Complete);
}

} // namespace devserver
