/*
 * Puts the account's services and screens into the service locator, where other code looks them up
 * by type. It has to run before the first lookup, such as the leaderboard's search for its service
 * when it opens.
 */
#include "account/AccountRegistration.h"

#include "account/leaderboards/LeaderboardService.h"
#include "account/leaderboards/TierLeaderboardController.h"
#include "account/profile/PlayerService.h"
#include "account/profile/ProfileScreens.h"
#include "account/settings/SettingsLinksConfig.h"
#include "account/settings/SettingsScreens.h"

void RegisterAccount() {
    ServiceLocator::Register<PlayerService>(std::make_unique<PlayerService>());
    // One object answers under all three types, so its users share the same instance.
    ServiceLocator::Register<ProfileScreens, IAccountScreens, IProfilePages>(std::make_unique<ProfileScreens>());
    ServiceLocator::Register<SettingsLinksConfig, ISettingsLinks>(std::make_unique<SettingsLinksConfig>());
    ServiceLocator::Register<ISettingsScreens>(std::make_unique<SettingsScreens>());
    ServiceLocator::Register<LeaderboardService>(std::make_unique<LeaderboardService>());
    ServiceLocator::Register<ITierLeaderboards>(std::make_unique<TierLeaderboardController>());
}
