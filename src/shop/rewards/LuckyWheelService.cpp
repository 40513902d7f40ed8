#include "shop/rewards/LuckyWheelService.h"

#include "shop/rewards/FreeRewardGrant.h"

namespace {

const QString StatusFallback = u"خطا در دریافت گردونه شانس"_s;
const QString SpinFallback = u"خطا در چرخاندن گردونه شانس"_s;
const QString ItemId = u"luckywheel"_s;

} // namespace

void LuckyWheelService::GetStatus(Callback<std::optional<LuckyWheelStatusDto>> callback, FailureCallback onFailure) {
    Api::Get(StatusPath, StatusFallback, std::move(callback), std::move(onFailure));
}

void LuckyWheelService::Spin(Callback<std::optional<SpinLuckyWheelDto>> callback, Action<> notReady,
                             FailureCallback onFailure) {
    GrantFreeReward<SpinLuckyWheelDto>({u"POST"_s, SpinPath, SpinFallback}, NotReadyCode, this, ItemId, _spinInFlight,
                                       std::move(callback), std::move(notReady), std::move(onFailure));
}
