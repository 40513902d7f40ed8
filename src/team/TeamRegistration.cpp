/*
 * Registers the team services with the ServiceLocator, which takes ownership of each, and then
 * adds two pages to the menu. It runs from top to bottom without a condition, so every call
 * registers the whole set anew.
 */
#include "team/TeamRegistration.h"

#include "team/care/PlayerCareService.h"
#include "team/fixtures/MatchesService.h"
#include "team/formation/TeamLineupService.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/home/HomePage.h"
#include "team/hub/TeamManagementPage.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementService.h"
#include "team/rewards/MatchRewardsService.h"
#include "team/tactics/TeamPolicyService.h"
#include "team/training/TeamTrainingService.h"
#include "team/viewer/LiveMatchService.h"
#include "ui/menu/MenuPages.h"

void RegisterTeam() {
    ServiceLocator::Register(std::make_unique<LeaguesService>());
    ServiceLocator::Register(std::make_unique<MatchRewardsService>());
    ServiceLocator::Register(std::make_unique<MatchesService>());
    ServiceLocator::Register(std::make_unique<LiveMatchService>());
    ServiceLocator::Register(std::make_unique<FriendlyMatchService>());
    ServiceLocator::Register(std::make_unique<TeamManagementService>());
    ServiceLocator::Register(std::make_unique<TeamPolicyService>());
    ServiceLocator::Register(std::make_unique<TeamLineupService>());
    ServiceLocator::Register(std::make_unique<TeamTrainingService>());
    ServiceLocator::Register(std::make_unique<PlayerCareService>());

    // The MenuPages must already be registered when this runs, as they are looked up here and not
    // created. The services come first, so they are in place before any page is added.
    auto& pages = ServiceLocator::Find<MenuPages>();
    pages.Add<HomePage>(MenuSlot::Home);
    pages.Add<TeamManagementPage>(MenuSlot::Team);
}
