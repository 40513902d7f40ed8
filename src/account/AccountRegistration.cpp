#include "account/AccountRegistration.h"

#include "account/profile/PlayerService.h"
#include "account/profile/ProfileScreens.h"

void RegisterAccount() {
    ServiceLocator::Register<PlayerService>(std::make_unique<PlayerService>());
    ServiceLocator::Register<ProfileScreens, IAccountScreens, IProfilePages>(std::make_unique<ProfileScreens>());
}
