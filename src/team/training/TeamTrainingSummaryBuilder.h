#pragma once

#include "team/management/TeamManagementPageDto.h"
#include "team/training/TeamTrainingDto.h"

/// The training slots as the hub page lists them: from goalkeeper to forward, whatever the server's order.
namespace TeamTrainingSummaryBuilder {

QList<TrainingSlotSummary> FromTrainingSlots(const QList<TrainingSlotView>& trainingSlots);
QList<TrainingSlotSummary> SortByCategory(QList<TrainingSlotSummary> summaries);

} // namespace TeamTrainingSummaryBuilder
