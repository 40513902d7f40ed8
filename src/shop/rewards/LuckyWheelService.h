#pragma once

#include "shop/rewards/FreeRewardService.h"
#include "shop/rewards/RewardRecords.h"

/// The client of the lucky wheel: its status holds the slots, and its grant is a spin, for which the server picks the
/// winning slot and grants the prize.
class LuckyWheelService final : public FreeRewardService<LuckyWheelStatusDto, SpinLuckyWheelDto> {
public:
    LuckyWheelService();
};
