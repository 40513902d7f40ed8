#pragma once

#include "foundation/events/EventService.h"
#include "shop/rewards/RewardRecords.h"

/// Whether the shop's badge shows: a daily reward to claim, or the wheel to spin.
namespace ShopBadgeChecker {

bool IsWaiting(const std::optional<DailyRewardStatusDto>& status);
bool IsWaiting(const std::optional<LuckyWheelStatusDto>& status);

/// Asks each of the two services that is registered, at the same time, and once both have answered raises one
/// NotificationBadgeEvent for the shop, from `sender`. A failed answer counts as nothing waiting. With neither
/// service there is no event.
void Refresh(EventSender sender = {});

} // namespace ShopBadgeChecker
