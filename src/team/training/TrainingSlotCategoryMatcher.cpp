/*
 * Decides who may be offered for a category: players with an instance id and a fitting position
 * who aren't busy. The busy ids are the caller's to supply, and can be gathered from a training
 * document's active slots.
 */
#include "team/training/TrainingSlotCategoryMatcher.h"

#include "team/management/TrainingSlotCategory.h"

#include <QHash>
#include <QStringList>

bool TrainingSlotCategoryMatcher::MatchesCategory(const QString& position, const QString& category) {
    static const QHash<QString, QStringList> positionsByCategory{
        {TrainingSlotCategory::GOALKEEPER, {u"GK"_s}},
        {TrainingSlotCategory::DEFENDER, u"CB LB RB LWB RWB SW"_s.split(u' ')},
        {TrainingSlotCategory::MIDFIELDER, u"CM CDM CAM LM RM DM AM"_s.split(u' ')},
        {TrainingSlotCategory::FORWARD, u"ST CF LW RW LF RF"_s.split(u' ')},
    };
    // An unknown category gives an empty list, so no position matches it. A position of " cb "
    // becomes "CB" and matches the defenders, but only whole codes count.
    return positionsByCategory.value(category).contains(position.trimmed().toUpper());
}

// `busyPlayerIds` is a copy, so the ids added below to skip duplicates don't reach the caller's
// set.
QList<PitchPlayerView> TrainingSlotCategoryMatcher::CollectEligiblePlayers(const TeamFormationRoster& roster,
                                                                           const QString& category,
                                                                           QSet<QString> busyPlayerIds) {
    QList<PitchPlayerView> eligible;
    for (const PitchPlayerView& player : roster.Players()) {
        const QString id = player.instanceId.value_or(QString());
        if (!id.isEmpty() && !busyPlayerIds.contains(id) &&
            MatchesCategory(player.position.value_or(QString()), category)) {
            eligible.append(player);
            busyPlayerIds.insert(id); // A roster that names him twice offers him once.
        }
    }
    // Players of equal power stay in roster order.
    std::ranges::stable_sort(eligible, std::greater(), &PitchPlayerView::power);
    return eligible;
}

QSet<QString> TrainingSlotCategoryMatcher::CollectActiveTrainingPlayerIds(const TeamTrainingDto& training) {
    QSet<QString> ids;
    for (const TrainingSlotView& slot : training.trainingSlots) {
        // A player whom an inactive slot still names is not counted as busy.
        if (slot.isActive && !slot.playerInstanceId.isEmpty()) {
            ids.insert(slot.playerInstanceId);
        }
    }
    return ids;
}
