#pragma once

#include "foundation/http/Api.h"
#include "shop/rewards/RewardRecords.h"

/// The client of the lucky wheel: its slots and cooldown, and a spin once the player has watched the video. The
/// server picks the winning slot and grants the prize.
class LuckyWheelService final : public IService {
public:
    static inline const QString StatusPath = u"/api/v1/football-domain/lucky-wheel"_s;
    static inline const QString SpinPath = u"/api/v1/football-domain/lucky-wheel/spin"_s;
    static inline const QString NotReadyCode = u"lucky_wheel_not_ready"_s;

    /// The status's wallet is not applied.
    void GetStatus(Callback<std::optional<LuckyWheelStatusDto>> callback, FailureCallback onFailure);

    /// Applies the returned wallet before `callback`. `notReady` when the server says the wheel is not due yet.
    /// While a spin is under way a second call does nothing at all; the first ends only after its callback has run.
    void Spin(Callback<std::optional<SpinLuckyWheelDto>> callback, Action<> notReady, FailureCallback onFailure);

private:
    bool _spinInFlight = false;
};
