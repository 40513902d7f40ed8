#pragma once

#include "foundation/http/Api.h"
#include "shop/rewards/RewardRecords.h"

/// The client of the daily free reward: its status, and its claim once the player has watched the video.
class DailyRewardService final : public IService {
public:
    static inline const QString StatusPath = u"/api/v1/football-domain/daily-reward"_s;
    static inline const QString ClaimPath = u"/api/v1/football-domain/daily-reward/claim"_s;
    static inline const QString NotReadyCode = u"daily_reward_not_ready"_s;

    /// The status's wallet is not applied.
    void GetStatus(Callback<std::optional<DailyRewardStatusDto>> callback, FailureCallback onFailure);

    /// Applies the returned wallet before `callback`. `notReady` when the server says the reward is not due yet.
    /// While a claim is under way a second call does nothing at all; the first ends only after its callback has run.
    void Claim(Callback<std::optional<ClaimDailyRewardDto>> callback, Action<> notReady, FailureCallback onFailure);

private:
    bool _claimInFlight = false;
};
