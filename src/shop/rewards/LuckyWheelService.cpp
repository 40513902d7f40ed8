#include "shop/rewards/LuckyWheelService.h"

LuckyWheelService::LuckyWheelService()
    : FreeRewardService({Api::FootballPath(u"/lucky-wheel"_s), u"خطا در دریافت گردونه شانس"_s},
                        {Api::FootballPath(u"/lucky-wheel/spin"_s), u"خطا در چرخاندن گردونه شانس"_s},
                        u"lucky_wheel_not_ready"_s, u"luckywheel"_s) {}
