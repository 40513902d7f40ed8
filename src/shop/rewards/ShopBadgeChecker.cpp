/*
 * Decides whether a free reward is waiting and tells the shop's badge. A refresh sends up to two
 * status requests, whose callbacks share one Check; the last answer to arrive raises the event
 * with the combined result.
 */
#include "shop/rewards/ShopBadgeChecker.h"

#include "foundation/wallet/WalletRewardFormatter.h"
#include "shop/rewards/DailyRewardService.h"
#include "shop/rewards/LuckyWheelService.h"
#include "ui/badges/NotificationBadgeEvent.h"

#include <memory>

namespace {

// Held by shared_ptr in the callbacks, so it outlives Refresh and goes with the last of them.
struct Check {
    int pending = 0;
    bool any = false;
    EventSender sender;

    void Answer(bool isWaiting) {
        any = any || isWaiting;
        // The order of the answers doesn't matter: with two pending, the first leaves 1 and only
        // the second raises the event.
        if (--pending == 0) {
            if (auto* bus = ServiceLocator::TryFind<EventService>()) {
                bus->PropagateEvent(NotificationBadgeEvent(NotificationBadgeIds::Shop, any), sender);
            }
        }
    }
};

} // namespace

// A claimable reward counts only with some coin or cash in it.
bool ShopBadgeChecker::IsWaiting(const std::optional<DailyRewardStatusDto>& status) {
    return status && status->canClaim &&
           (WalletRewardFormatter::GetAmount(status->reward, u"coin"_s) > 0 ||
            WalletRewardFormatter::GetAmount(status->reward, u"cash"_s) > 0);
}

bool ShopBadgeChecker::IsWaiting(const std::optional<LuckyWheelStatusDto>& status) {
    return status && status->canSpin && !status->wheelSlots.isEmpty();
}

void ShopBadgeChecker::Refresh(EventSender sender) {
    auto* daily = ServiceLocator::TryFind<DailyRewardService>();
    auto* wheel = ServiceLocator::TryFind<LuckyWheelService>();
    // Counts both requests before either is sent, so an answer that came during the first call
    // couldn't finish the check early.
    auto check =
        std::make_shared<Check>(Check{.pending = int(daily != nullptr) + int(wheel != nullptr), .sender = sender});
    if (check->pending == 0) {
        return;
    }
    // A failure must count down too, or the badge would get no event.
    const auto failed = [check](const ApiFailure&) { check->Answer(false); };
    if (daily) {
        daily->GetStatus([check](const auto& status) { check->Answer(IsWaiting(status)); }, failed);
    }
    if (wheel) {
        wheel->GetStatus([check](const auto& status) { check->Answer(IsWaiting(status)); }, failed);
    }
}
