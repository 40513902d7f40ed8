#include "market/page/TransferMarketPage.h"

#include "market/offers/MarketOffersState.h"
#include "team/contracts/LeaguesListPopup.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"

namespace {

QString TeamInstanceId() {
    return ServiceLocator::Find<LeaguesService>().TeamInstanceID();
}

} // namespace

TransferMarketPage::TransferMarketPage() {
    _events.On<TeamStatusChangedEvent>([this] {
        _buyTab.Invalidate();
        _sellTab.Invalidate();
        if (auto* offers = ServiceLocator::TryFind<MarketOffersState>()) {
            offers->ResetForTeam(TeamInstanceId());
        }
        // A coach who has just signed with a club sees his market at once.
        if (_isShowing && (_panel == Panel::HasTeam) == TeamInstanceId().isEmpty()) {
            OnPageShow();
        }
    });
}

void TransferMarketPage::SelectTab(bool buy) {
    if (buy == _isBuyTab) {
        return;
    }
    _isBuyTab = buy;
    emit changed();
    if (const QString teamInstanceId = TeamInstanceId(); !teamInstanceId.isEmpty()) {
        ShowSelectedTab(teamInstanceId);
    }
}

void TransferMarketPage::OpenListing(const QString& listingId) {
    if (listingId.isEmpty()) {
        return;
    }
    _pendingListingId = listingId;
    _isBuyTab = true;
    emit changed();
    if (const QString teamInstanceId = TeamInstanceId(); !teamInstanceId.isEmpty()) {
        _buyTab.FocusListing(std::exchange(_pendingListingId, {}), teamInstanceId);
    }
}

void TransferMarketPage::OnPlayButtonClicked() {
    LeaguesListPopup::OpenFromPlayButton();
}

void TransferMarketPage::OnPageShow() {
    _isShowing = true;
    const QString teamInstanceId = TeamInstanceId();
    _panel = teamInstanceId.isEmpty() ? Panel::WithoutTeam : Panel::HasTeam;
    emit changed();
    if (_panel == Panel::HasTeam) {
        ShowSelectedTab(teamInstanceId);
    }
}

void TransferMarketPage::OnPageHide() {
    _isShowing = false;
    _buyTab.Hide();
}

void TransferMarketPage::ShowSelectedTab(const QString& teamInstanceId) {
    if (!_isBuyTab) {
        _buyTab.Hide();
        _sellTab.Show(teamInstanceId);
    } else if (!_pendingListingId.isEmpty()) {
        _buyTab.FocusListing(std::exchange(_pendingListingId, {}), teamInstanceId);
    } else {
        _buyTab.Show(teamInstanceId);
    }
}
