/*
 * Asks the badges with a given id to show or hide; sender and badge must spell the id alike, case
 * included.
 */
#pragma once

#include "foundation/events/EventService.h"
#include "platform/core/Strings.h"

namespace NotificationBadgeIds {

inline const QString Shop = u"shop"_s;
inline const QString TransferMarket = u"transfer_market"_s;

} // namespace NotificationBadgeIds

struct NotificationBadgeEvent : IEvent {
    NotificationBadgeEvent(QString badgeId, bool show) : BadgeId(std::move(badgeId)), Show(show) {}

    QString BadgeId;
    bool Show;
};
