/*
 * Turns a room record into the ready-made texts and flags that its row binds to.
 */
#include "chat/widgets/SocialRoomItem.h"

#include "chat/widgets/SocialPresentation.h"

SocialRoomItem SocialRoomItem::Room(const RoomDto& room) {
    SocialRoomItem item;
    item.roomId = room.id;
    item.leagueName = SocialPresentation::AsWritten(room.name);
    // Any status but exactly "archived" counts as a league in progress.
    item.isArchived = room.status == u"archived";
    item.detail = item.isArchived ? u"آرشیو · فقط خواندنی"_s : u"لیگ در جریان"_s;
    item.unreadCount = room.unreadCount > 0 ? SocialPresentation::Count(room.unreadCount) : QString();
    return item;
}
