#pragma once

#include "foundation/services/ServiceLocator.h"

#include <QString>

class SocialSession;

/// The chat window, as the chat's root shows it.
class ISocialConversation {
public:
    virtual void ShowRooms() = 0;
    /// The room's conversation, from the rooms that the window holds or the server's list; a chat push leads here.
    virtual void OpenRoomById(const QString& roomId) = 0;

protected:
    ~ISocialConversation() = default;
};

/// The chat's window and dialogs, which their own topic registers. While none is, the chat opens nothing.
class ISocialWindow : public IService {
public:
    /// The chat window that is open, or a new one set up for the session; none when it can't be shown.
    virtual ISocialConversation* FindOrShow(SocialSession& session) = 0;
    /// Closes every chat dialog that is open: a message's actions, then a confirmation, a report, the window last.
    virtual void CloseDialogs() = 0;
};
