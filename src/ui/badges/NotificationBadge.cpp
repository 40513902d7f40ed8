/*
 * Starts hidden, then follows Show of the events that carry its own id.
 */
#include "ui/badges/NotificationBadge.h"

#include "ui/badges/NotificationBadgeEvent.h"

NotificationBadge::NotificationBadge(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
    _events.On<NotificationBadgeEvent>([this](const NotificationBadgeEvent& event) {
        // Compared as the event arrives, since QML sets the id after construction.
        if (event.BadgeId == _badgeId) {
            setVisible(event.Show);
        }
    });
}
