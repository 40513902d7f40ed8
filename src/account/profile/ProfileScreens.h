#pragma once

#include "chat/window/IProfilePages.h"
#include "ui/menu/IAccountScreens.h"

/// The way to the profile screens from the menu's header, the home page and the chat: each reads what its screen
/// shows, and hands back the action that opens it.
class ProfileScreens final : public IAccountScreens, public IProfilePages {
public:
    void GetMyPlayerProfilePage(Callback<Action<>> callback, FailureCallback onFailure) override;
    void GetDisplayNameChangePolicy(Callback<Action<>> callback, FailureCallback onFailure) override;
    void Read(const QString& playerId, bool own, Action<Action<>> received, Action<QString> failed) override;
};
