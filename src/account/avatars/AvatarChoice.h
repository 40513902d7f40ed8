#pragma once

#include "ui/menu/IAvatarChoice.h"

/// The change-avatar popup, opened with the avatar shop as the server has it now.
class AvatarChoice final : public IAvatarChoice {
public:
    void GetAvatarShop(Callback<Action<>> callback, FailureCallback onFailure) override;
};
