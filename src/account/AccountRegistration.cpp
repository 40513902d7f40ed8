#include "account/AccountRegistration.h"

#include "account/avatars/AvatarChoice.h"

void RegisterAccount() {
    ServiceLocator::Register<IAvatarChoice>(std::make_unique<AvatarChoice>());
}
