#pragma once

#include "team/formation/TeamFormationRoster.h"
#include "team/training/TeamTrainingDto.h"

#include <QSet>

/// Who may train in which category.
namespace TrainingSlotCategoryMatcher {

/// The position code may be padded and in either case; the category id must be exact.
bool MatchesCategory(const QString& position, const QString& category);

/// The strongest first. An injury or a suspension keeps nobody from training.
QList<PitchPlayerView> CollectEligiblePlayers(const TeamFormationRoster& roster, const QString& category,
                                              QSet<QString> busyPlayerIds);

QSet<QString> CollectActiveTrainingPlayerIds(const TeamTrainingDto& training);

} // namespace TrainingSlotCategoryMatcher
