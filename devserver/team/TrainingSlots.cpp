/*
 * Describes the training slots as JSON, one entry for each category in the order of
 * TrainingCategories. An entry begins as an idle slot, and Running supplies the further fields
 * when the season holds a training for that category. Progress is worked out from the given time,
 * so nothing has to tick in between.
 */
#include "devserver/team/TrainingSlots.h"

#include "devserver/http/Wire.h"

namespace devserver {
namespace {

// Matched to TrainingCategories by index: "defender" comes second there and so has "stamina".
const QStringList Focuses{u"power"_s, u"stamina"_s, u"technique"_s, u"speed"_s};

QJsonObject Running(const Training& training, const Footballer& footballer, const QDateTime& now) {
    // Rounded down and capped: 45 of 90 seconds give 50, and 89.9 give 99, so can_claim turns true
    // only when the full time is over.
    const int percent = int(std::min<qint64>(100, 100 * (now - training.startedAt) / TrainingDuration));
    return {
        {"is_active", true},
        {"player_instance_id", footballer.id},
        {"player_name", footballer.name},
        {"player_position", footballer.position},
        {"player_power", WirePower(footballer.power)},
        {"player_age", footballer.age},
        {"started_at", WireTime(training.startedAt)},
        {"ends_at", WireTime(training.startedAt + TrainingDuration)},
        {"progress_percent", percent},
        {"can_claim", percent == 100},
        {"pending_power_gain", training.gain},
    };
}

} // namespace

QJsonArray TrainingSlotsDocument(const Season& season, const QDateTime& now) {
    return ArrayOf(TrainingCategories, [&](const QString& category) {
        const QJsonObject slot{
            {"category", category}, {"focus", Focuses[TrainingCategories.indexOf(category)]},
            {"is_active", false},   {"progress_percent", 0},
            {"can_claim", false},
        };
        // A footballer in training must be in the squad, since FindById gives null for an unknown
        // id.
        const auto training = season.trainings.find(category);
        return training == season.trainings.end()
                   ? slot
                   : Merged(slot, Running(*training, *FindById(season.Own().squad, training->footballerId), now));
    });
}

} // namespace devserver
