#pragma once

#include "shop/rewards/FreeRewardService.h"
#include "shop/rewards/RewardRecords.h"

/// The client of the lucky wheel: its status holds the slots, and its grant is a spin, for which the server picks the
/// winning slot and grants the prize.
class LuckyWheelService final : public FreeRewardService<LuckyWheelStatusDto, SpinLuckyWheelDto> {
public:
    static inline const QString StatusPath = u"/api/v1/football-domain/lucky-wheel"_s;
    static inline const QString SpinPath = u"/api/v1/football-domain/lucky-wheel/spin"_s;
    static inline const QString NotReadyCode = u"lucky_wheel_not_ready"_s;

    LuckyWheelService();

    void Spin(Callback<std::optional<SpinLuckyWheelDto>> callback, Action<> notReady, FailureCallback onFailure) {
        Grant(std::move(callback), std::move(notReady), std::move(onFailure));
    }
};
