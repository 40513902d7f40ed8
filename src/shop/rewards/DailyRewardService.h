#pragma once

#include "shop/rewards/FreeRewardService.h"
#include "shop/rewards/RewardRecords.h"

/// The client of the daily free reward: its grant is the claim.
class DailyRewardService final : public FreeRewardService<DailyRewardStatusDto, ClaimDailyRewardDto> {
public:
    DailyRewardService();
};
