#pragma once

#include "chat/api/ChatRecords.h"

#include <QObject>

/// One row of the rooms page: a league's room, whether the coach may still write in it, and what waits unread there.
struct SocialRoomItem {
    Q_GADGET
    Q_PROPERTY(QString roomId MEMBER roomId)
    Q_PROPERTY(QString leagueName MEMBER leagueName)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool isArchived MEMBER isArchived)
    Q_PROPERTY(QString unreadCount MEMBER unreadCount)

public:
    static SocialRoomItem Room(const RoomDto& room);

    QString roomId;
    QString leagueName;
    QString detail;
    bool isArchived = false;
    /// Empty while nothing is unread, and the badge is hidden.
    QString unreadCount;
};
