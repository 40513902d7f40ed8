/*
 * Hands the shared free-reward client the wheel's paths, failure texts and not-ready code.
 */
#include "shop/rewards/LuckyWheelService.h"

LuckyWheelService::LuckyWheelService()
    : FreeRewardService({StatusPath, u"خطا در دریافت گردونه شانس"_s}, {SpinPath, u"خطا در چرخاندن گردونه شانس"_s},
                        NotReadyCode, u"luckywheel"_s) {}
