#pragma once

#include "foundation/http/Api.h"
#include "foundation/services/ServiceLocator.h"

/// What the menu asks of the account's choice of avatar. While it is not registered, nothing offers it.
class IAvatarChoice : public IService {
public:
    /// Loads the avatars on offer, and hands back the action that opens the choice with them.
    virtual void GetAvatarShop(Callback<Action<>> callback, FailureCallback onFailure) = 0;
};
