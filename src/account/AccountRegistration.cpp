#include "account/AccountRegistration.h"

#include "account/avatars/AvatarChoice.h"
#include "account/profile/PlayerService.h"

void RegisterAccount() {
    ServiceLocator::Register<PlayerService>(std::make_unique<PlayerService>());
    ServiceLocator::Register<IAvatarChoice>(std::make_unique<AvatarChoice>());
}
