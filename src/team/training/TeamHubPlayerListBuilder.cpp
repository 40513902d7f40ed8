/*
 * Keeps player rows in step with training results and turns a roster into one ordered list.
 */
#include "team/training/TeamHubPlayerListBuilder.h"

void TeamHubPlayerListBuilder::ApplyTrainingResult(QList<TeamHubPlayerView>& players,
                                                   const std::optional<TrainingClaimedPlayerView>& claimedPlayer) {
    if (!claimedPlayer || claimedPlayer->playerInstanceId.isEmpty()) {
        return;
    }
    const auto row = std::ranges::find(players, claimedPlayer->playerInstanceId, &TeamHubPlayerView::instanceId);
    if (row != players.end()) {
        row->realPower = claimedPlayer->playerPower;
        // Recomputed from the new real power, since `power` holds the value after the penalty.
        row->power = ApplyPositionPenalty(row->realPower, row->positionPenaltyPercent);
    }
}

float TeamHubPlayerListBuilder::ApplyPositionPenalty(float realPower, float penaltyPercent) {
    // A power of 80 with a 10 percent penalty gives 72; a penalty above 100 percent stops at 0.
    return penaltyPercent <= 0 ? realPower : std::max(0.0f, realPower * (1 - penaltyPercent / 100));
}

QList<PitchPlayerView> TeamHubPlayerListBuilder::FlattenRoster(const TeamFormationRoster& roster) {
    // Sorts a copy, so the caller's roster keeps its own slot order.
    TeamFormationRoster sorted = roster;
    std::ranges::stable_sort(sorted.pitchSlots.emplace(roster.Slots()), {}, &FormationPitchSlot::slotId);
    return sorted.Players();
}
