/*
 * Copies the training slots into the shorter summaries of the hub page and puts them in category
 * order.
 */
#include "team/training/TeamTrainingSummaryBuilder.h"

#include "team/management/TrainingSlotCategory.h"

QList<TrainingSlotSummary> TeamTrainingSummaryBuilder::FromTrainingSlots(const QList<TrainingSlotView>& trainingSlots) {
    QList<TrainingSlotSummary> summaries;
    for (const TrainingSlotView& slot : trainingSlots) {
        summaries.append({.category = slot.category,
                          .focus = slot.focus,
                          .isActive = slot.isActive,
                          .progressPercent = slot.progressPercent,
                          .canClaim = slot.canClaim,
                          .playerName = slot.playerName,
                          .startedAt = slot.startedAt,
                          .endsAt = slot.endsAt});
    }
    return SortByCategory(std::move(summaries));
}

// Works on its own copy, so a caller's list keeps its order unless it is moved in.
QList<TrainingSlotSummary> TeamTrainingSummaryBuilder::SortByCategory(QList<TrainingSlotSummary> summaries) {
    // A stable sort keeps summaries of the same category in the order they came: indexes 2, 0, 2
    // become 0, first 2, second 2.
    std::ranges::stable_sort(summaries, {}, [](const TrainingSlotSummary& summary) {
        return TrainingSlotCategory::GetSortIndex(summary.category);
    });
    return summaries;
}
