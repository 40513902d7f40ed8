/*
 * Checks that a NotificationDot follows the badge events for its own id, which reach it through
 * the EventService registered at the start.
 */
#include "KitTest.h"
#include "ui/badges/NotificationBadgeEvent.h"

namespace {

using NotificationBadgeTest = KitTest;

TEST_F(NotificationBadgeTest, FollowsOnlyTheEventsForItsIdThatComeWhileItLives) {
    ServiceLocator::Register(std::make_unique<EventService>());
    const auto raise = [this](const QString& id, bool show) {
        ServiceLocator::Find<EventService>().PropagateEvent(NotificationBadgeEvent(id, show), this);
    };
    // Raised before the dot exists, and not repeated for it: the dot starts hidden.
    raise(NotificationBadgeIds::Shop, true);

    const auto& dot = Show("NotificationDot { badgeId: 'shop' }");
    raise(NotificationBadgeIds::TransferMarket, true);
    EXPECT_FALSE(dot.isVisible());

    raise(NotificationBadgeIds::Shop, true);
    EXPECT_TRUE(dot.isVisible());
    raise(NotificationBadgeIds::Shop, false);
    EXPECT_FALSE(dot.isVisible());

    // With the dot destroyed, the next event must not reach a handler that still points to it.
    root.reset();
    raise(NotificationBadgeIds::Shop, true);
}

} // namespace
