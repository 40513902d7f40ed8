/*
 * Binds the shared free reward client to the daily reward's paths, refusal code and failure
 * message.
 */
#include "shop/rewards/DailyRewardService.h"

namespace {

const QString Fallback = u"خطا در دریافت جایزه‌ی روزانه"_s;

} // namespace

DailyRewardService::DailyRewardService()
    : FreeRewardService({StatusPath, Fallback}, {ClaimPath, Fallback}, NotReadyCode, u"dailyreward"_s) {}
