/*
 * Names the daily reward's endpoints and its refusal code, and opens the base class's protected
 * grant to callers as a claim.
 */
#pragma once

#include "shop/rewards/FreeRewardService.h"
#include "shop/rewards/RewardRecords.h"

/// The client of the daily free reward: its grant is the claim.
class DailyRewardService final : public FreeRewardService<DailyRewardStatusDto, ClaimDailyRewardDto> {
public:
    static inline const QString StatusPath = u"/api/v1/football-domain/daily-reward"_s;
    static inline const QString ClaimPath = u"/api/v1/football-domain/daily-reward/claim"_s;
    static inline const QString NotReadyCode = u"daily_reward_not_ready"_s;

    DailyRewardService();

    // A call made while a claim is under way returns without running any of its three callbacks.
    void Claim(Callback<std::optional<ClaimDailyRewardDto>> callback, Action<> notReady, FailureCallback onFailure) {
        Grant(std::move(callback), std::move(notReady), std::move(onFailure));
    }
};
