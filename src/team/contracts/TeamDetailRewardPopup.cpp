/*
 * Stores copies of the rewards and the goal, then signals QML.
 */
#include "team/contracts/TeamDetailRewardPopup.h"

void TeamDetailRewardPopup::Setup(const ContractRewardPreviewDto& rewards, const ContractGoal& goal) {
    _rewards = rewards;
    _goal = goal;
    emit changed();
}
