#pragma once

#include "team/formation/TeamFormationRoster.h"
#include "team/management/TeamManagementPageDto.h"
#include "team/training/TeamTrainingDto.h"

namespace TeamHubPlayerListBuilder {

/// Writes the new power of a completed training into that player's row.
void ApplyTrainingResult(QList<TeamHubPlayerView>& players,
                         const std::optional<TrainingClaimedPlayerView>& claimedPlayer);

float ApplyPositionPenalty(float realPower, float penaltyPercent);

/// The goalkeeper, the outfield players by slot id, the bench, the reserves.
QList<PitchPlayerView> FlattenRoster(const TeamFormationRoster& roster);

} // namespace TeamHubPlayerListBuilder
