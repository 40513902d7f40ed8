#include "shop/rewards/DailyRewardService.h"

#include "shop/rewards/FreeRewardGrant.h"

namespace {

const QString Fallback = u"خطا در دریافت جایزه‌ی روزانه"_s;
const QString ItemId = u"dailyreward"_s;

} // namespace

void DailyRewardService::GetStatus(Callback<std::optional<DailyRewardStatusDto>> callback, FailureCallback onFailure) {
    Api::Get(StatusPath, Fallback, std::move(callback), std::move(onFailure));
}

void DailyRewardService::Claim(Callback<std::optional<ClaimDailyRewardDto>> callback, Action<> notReady,
                               FailureCallback onFailure) {
    GrantFreeReward<ClaimDailyRewardDto>({u"POST"_s, ClaimPath, Fallback}, NotReadyCode, this, ItemId, _claimInFlight,
                                         std::move(callback), std::move(notReady), std::move(onFailure));
}
