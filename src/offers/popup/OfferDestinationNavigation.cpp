/*
 * Turns an offer's destination into a page change, either to the home page or to the team page,
 * which then receives the destination itself.
 */
#include "offers/popup/OfferDestinationNavigation.h"

#include "team/care/PlayerCareService.h"
#include "team/home/HomePage.h"
#include "team/hub/TeamManagementPage.h"
#include "team/management/TeamManagementService.h"
#include "ui/menu/MenuManager.h"

void OfferDestinationNavigation::Open(const std::optional<ContextualOfferDto>& offer) {
    MenuManager* const menu = MenuManager::Instance();
    if (!offer || !menu) {
        return;
    }
    if (offer->destination == u"friendly") {
        menu->GoToPage<HomePage>();
        return;
    }
    // Caches are dropped before the page is entered, so it does not open on older documents. A
    // missing service does not stop the navigation.
    if (auto* hub = ServiceLocator::TryFind<TeamManagementService>()) {
        hub->InvalidateTeamManagementPage();
    }
    if (auto* care = ServiceLocator::TryFind<PlayerCareService>()) {
        care->Invalidate();
    }
    if (auto* page = menu->GoToPage<TeamManagementPage>()) {
        page->OpenOfferDestination(offer->destination);
    }
}
