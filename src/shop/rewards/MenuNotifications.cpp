/*
 * Schedules one refresh of the shop's badge, through a timer that it owns.
 */
#include "shop/rewards/MenuNotifications.h"

#include "shop/rewards/ShopBadgeChecker.h"

MenuNotifications::MenuNotifications() {
    _delay.Once(InitialDelay, [] { ShopBadgeChecker::Refresh(); });
}
