#include "shop/rewards/DailyRewardService.h"

namespace {

const QString Fallback = u"خطا در دریافت جایزه‌ی روزانه"_s;

} // namespace

DailyRewardService::DailyRewardService()
    : FreeRewardService({Api::FootballPath(u"/daily-reward"_s), Fallback},
                        {Api::FootballPath(u"/daily-reward/claim"_s), Fallback}, u"daily_reward_not_ready"_s,
                        u"dailyreward"_s) {}
