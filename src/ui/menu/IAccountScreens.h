#pragma once

#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"

/// What the menu asks of the account screens. While none are registered, its ways to them lead nowhere.
class IAccountScreens : public IService {
public:
    /// Loads the player's own profile page, and hands back the action that opens the profile popup with it.
    virtual void GetMyPlayerProfilePage(Callback<Action<>> callback, FailureCallback onFailure) = 0;

    /// Loads the rules for changing the display name, and hands back the action that opens the change-name popup.
    virtual void GetDisplayNameChangePolicy(Callback<Action<>> callback, FailureCallback onFailure) = 0;
};
