#include "market/page/TransferMarketPage.h"

#include "foundation/events/Events.h"
#include "market/offers/MarketOffersState.h"
#include "market/page/MarketUpdatesPopup.h"
#include "market/page/TransferMarketAnalytics.h"
#include "market/page/TransferMarketHelpPopup.h"
#include "market/service/TransferMarketService.h"
#include "platform/core/Lifetime.h"
#include "team/contracts/LeaguesListPopup.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "ui/badges/NotificationBadgeEvent.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialIds.h"
#include "ui/tutorial/TutorialService.h"

namespace {

QString TeamInstanceId() {
    return ServiceLocator::Find<LeaguesService>().TeamInstanceID();
}

/// The targets of the tutorial that lie on the sell tab; the rest of the market's are on the buy tab.
const QStringList SellTabTargets{TutorialIds::MarketSellLockedRow, TutorialIds::MarketFirstSellableRow,
                                 TutorialIds::MarketFirstSellButton, TutorialIds::MarketSellFee,
                                 TutorialIds::MarketActiveListings};
// The step that points at the sell tab's button speaks over the buy tab, from which the coach taps across.
const QStringList BuyTabTargets{TutorialIds::MarketBuyTabButton,
                                TutorialIds::MarketRefreshBar,
                                TutorialIds::MarketFirstCard,
                                TutorialIds::MarketFirstCardOfferButton,
                                TutorialIds::MarketFirstCardInstantBuyButton,
                                TutorialIds::MarketSellTabButton};

/// The feed's part of the market's badge; the special offers hold the rest of it when they are there.
void ShowFeedBadge(bool hasUpdates, QObject* sender) {
    if (auto* offers = ServiceLocator::TryFind<MarketOffersState>()) {
        offers->SetFeedHasUpdates(hasUpdates);
    } else if (auto* bus = ServiceLocator::TryFind<EventService>()) {
        bus->PropagateEvent(NotificationBadgeEvent(NotificationBadgeIds::TransferMarket, hasUpdates), sender);
    }
}

/// Tells the server that the coach has seen the feed, without waiting to hear that it agrees.
void Acknowledge(const MarketUpdatesDto& feed) {
    QStringList listingIds;
    QStringList offerIds;
    for (const MarketUpdateDto& update : feed.updates) {
        if (!update.listingId.isEmpty()) {
            listingIds.append(update.listingId);
        }
        if (!update.offerId.isEmpty()) {
            offerIds.append(update.offerId);
        }
    }
    const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
    const QString teamInstanceId = !feed.teamInstanceId.isEmpty() ? feed.teamInstanceId
                                   : leagues                      ? leagues->TeamInstanceID()
                                                                  : QString();
    if (auto* market = ServiceLocator::TryFind<TransferMarketService>()) {
        market->AckUpdates(teamInstanceId, listingIds, offerIds, {}, {});
    }
}

} // namespace

TransferMarketPage::TransferMarketPage() {
    _events.On<TeamStatusChangedEvent>([this] {
        _buyTab.Invalidate();
        _sellTab.Invalidate();
        if (auto* offers = ServiceLocator::TryFind<MarketOffersState>()) {
            offers->ResetForTeam(TeamInstanceId());
        }
        // A coach who has just signed with a club sees his market at once. After a change whose answer went astray,
        // which may have been made, the market is read again once the team status has come again.
        const bool isUnsure = std::exchange(_isUnsure, false);
        if (_isShowing && (isUnsure || (_panel == Panel::HasTeam) == TeamInstanceId().isEmpty())) {
            OnPageShow();
        }
    });
    _events.On<UnknownOutcomeEvent>([this] { _isUnsure = true; });
}

TransferMarketPage::~TransferMarketPage() {
    OnPageHide();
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

void TransferMarketPage::ShowHelp() {
    PopupManager::Show<TransferMarketHelpPopup>(WhileAlive(this, [this] { StartFeatureTutorial(true); }));
}

void TransferMarketPage::StartFeatureTutorial(bool replay) {
    auto* tutorials = ServiceLocator::TryFind<TutorialService>();
    if (!tutorials || !_isShowing || TeamInstanceId().isEmpty()) {
        return;
    }
    const std::optional<TutorialSequence> sequence = TutorialSequence::Load(TutorialIds::TransferMarketSequencePath);
    auto prepare = WhileAlive(this, [this](const TutorialStep& step) { PrepareTutorialStep(step); });
    if (replay) {
        tutorials->Replay(sequence, std::move(prepare));
    } else {
        tutorials->Play(sequence, std::move(prepare));
    }
}

void TransferMarketPage::OnPageShow() {
    _isShowing = true;
    const QString teamInstanceId = TeamInstanceId();
    _panel = teamInstanceId.isEmpty() ? Panel::WithoutTeam : Panel::HasTeam;
    emit changed();
    if (_panel == Panel::HasTeam) {
        ShowSelectedTab(teamInstanceId);
        ReadUpdates(teamInstanceId);
    }
}

// Also as the page goes, with the menu.
void TransferMarketPage::OnPageHide() {
    _isShowing = false;
    _buyTab.Hide();
    if (auto* tutorials = ServiceLocator::TryFind<TutorialService>()) {
        tutorials->Stop(TutorialIds::TransferMarketSequenceId, false);
    }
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

void TransferMarketPage::ReadUpdates(const QString& teamInstanceId) {
    ServiceLocator::Find<TransferMarketService>().GetUpdates(
        teamInstanceId,
        WhileAlive(this,
                   [this](const MarketUpdatesDto& feed) {
                       // An answer for a page that has been left meanwhile is dropped, updates and all.
                       if (_isShowing) {
                           ShowUpdates(feed);
                       }
                   }),
        WhileAlive(this, [this](const ApiFailure&) { StartFeatureTutorial(false); }));
}

void TransferMarketPage::ShowUpdates(const MarketUpdatesDto& feed) {
    const bool hasUpdates = !feed.updates.isEmpty();
    ShowFeedBadge(hasUpdates, this);
    if (!hasUpdates) {
        StartFeatureTutorial(false);
        return;
    }
    for (const MarketUpdateDto& update : feed.updates) {
        TransferMarketAnalytics::ReportOfflineSource(update);
    }
    const auto acknowledge = [feed, page = QPointer(this)] {
        Acknowledge(feed);
        ShowFeedBadge(false, page);
        if (page) {
            page->StartFeatureTutorial(false);
        }
    };
    if (!PopupManager::Show<MarketUpdatesPopup>(feed.updates, acknowledge)) {
        StartFeatureTutorial(false);
    }
}

void TransferMarketPage::PrepareTutorialStep(const TutorialStep& step) {
    if (BuyTabTargets.contains(step.targetId)) {
        SelectTab(true);
    } else if (SellTabTargets.contains(step.targetId)) {
        SelectTab(false);
    }
}
