#pragma once

#include "chat/api/ChatRecords.h"

#include <QObject>

/// One row of the rooms page: a league's room, with its state and the count of its unread messages.
struct SocialRoomRow {
    Q_GADGET
    Q_PROPERTY(QString roomId MEMBER roomId)
    Q_PROPERTY(QString leagueName MEMBER leagueName)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool isArchived MEMBER isArchived)
    Q_PROPERTY(QString unreadCount MEMBER unreadCount)

public:
    static SocialRoomRow Of(const RoomDto& room);

    QString roomId;
    /// As the server named it, for a label in standard layout.
    QString leagueName;
    QString detail;
    bool isArchived = false;
    /// Empty while nothing is unread.
    QString unreadCount;
};
