/*
 * Loads the team document and spreads it over the hub's views. Refresh is the common entry:
 * showing the page, a new formation, bought care and a requested destination go through it, and it
 * leads to Setup, OnLoadFailed or, without a team, ClearViews. A training report is instead
 * applied straight to the views. Wishes to open something are stored before Refresh and carried
 * out at the end of Setup.
 */
#include "team/hub/TeamManagementPage.h"

#include "platform/core/Log.h"
#include "team/contracts/LeaguesListPopup.h"
#include "team/leagues/LeagueEvents.h"
#include "team/management/TeamManagementEvents.h"
#include "team/management/TeamManagementService.h"
#include "team/seams/IContextualOfferDetector.h"
#include "team/training/TeamHubPlayerListBuilder.h"
#include "team/training/TeamTrainingSummaryBuilder.h"
#include "ui/popups/AlertPopup.h"

TeamManagementPage::TeamManagementPage() {
    connect(&_tactics, &TeamManagementTacticsView::formationUpdated, this, &TeamManagementPage::Refresh);
    connect(&_training, &TeamManagementTrainingView::trainingUpdated, this, &TeamManagementPage::RefreshFromTraining);
    connect(&_clinic, &TeamManagementClinicView::careBought, this, &TeamManagementPage::ReloadAfterPlayerCare);
    _events.On<TeamStatusChangedEvent>([this] {
        ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), this);
        // A hidden page needs no load now, since OnPageShow refreshes it.
        if (_isVisible) {
            Refresh();
        }
    });
}

void TeamManagementPage::Refresh() {
    // Begin is also false while a fetch runs, so this check comes first; otherwise a second call
    // during a load would clear the views.
    if (_fetch.IsRunning()) {
        return;
    }
    if (!_fetch.Begin()) {
        ClearViews();
        return;
    }
    ServiceLocator::Find<TeamManagementService>().GetTeamManagementPage(
        HubFetch::TeamInstanceId(), _fetch.Then(this, std::bind_front(&TeamManagementPage::Setup, this)),
        Api::MessageTo(_fetch.Then(this, std::bind_front(&TeamManagementPage::OnLoadFailed, this))));
}

void TeamManagementPage::OnPlayButtonClicked() {
    LeaguesListPopup::OpenFromPlayButton();
}

void TeamManagementPage::OpenOfferDestination(const QString& destination) {
    // Kept through a failed load, unlike the clinic wish, until a Setup takes it.
    _offerDestination = destination;
    Refresh();
}

void TeamManagementPage::OpenClinicWhenReady() {
    _openClinicWhenLoaded = true;
    Refresh();
}

void TeamManagementPage::ReloadAfterPlayerCare() {
    ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), this);
    Refresh();
}

void TeamManagementPage::RefreshFromTraining(const TeamTrainingDto& training) {
    _training.Setup(TeamTrainingSummaryBuilder::FromTrainingSlots(training.trainingSlots));
    if (training.teamPower) {
        _header.RefreshPower(*training.teamPower);
    }
    // _players is null before the first load and without a team.
    if (training.claimedPlayer && _players) {
        TeamHubPlayerListBuilder::ApplyTrainingResult(*_players, training.claimedPlayer);
        _playersView.Setup(*_players);
    }
    emit changed();
}

void TeamManagementPage::OnPageShow() {
    _isVisible = true;
    Refresh();
}

void TeamManagementPage::Setup(const std::shared_ptr<TeamManagementPageDto>& document) {
    _panel = Panel::HasTeam;
    // Points at the list but shares ownership of the whole document, which stays alive as long as
    // a view holds the list.
    _players = ClinicPopup::Squad(document, &document->players);
    _header.Setup(*document);
    _tactics.Setup(*document);
    _playersView.Setup(*_players);
    _training.Setup(document->training);
    _statusChips.Setup(*_players);
    _clinic.Setup(document->teamInstanceId, _players);
    emit changed();

    if (auto* detector = ServiceLocator::TryFind<IContextualOfferDetector>()) {
        Start(detector->RefreshAndPresentAsync(document));
    }
    // Each wish is cleared before it is carried out, so the next load doesn't open the same thing
    // again.
    OpenDestination(std::exchange(_offerDestination, {}));
    if (std::exchange(_openClinicWhenLoaded, false)) {
        _clinic.OpenClinic();
    }
}

void TeamManagementPage::OnLoadFailed(const QString& message) {
    _openClinicWhenLoaded = false;
    // A failed reload leaves the team already shown in place; only a page without one turns to
    // LoadFailed.
    if (_panel != Panel::HasTeam) {
        _panel = Panel::LoadFailed;
        emit changed();
    }
    Log::Error(message);
    AlertPopup::Show(message);
}

void TeamManagementPage::ClearViews() {
    _panel = Panel::WithoutTeam;
    _players.reset();
    _openClinicWhenLoaded = false;
    _playersView.Setup({});
    _training.Setup({});
    _statusChips.Setup({});
    _clinic.Setup({}, nullptr);
    emit changed();
}

// "energy" leads to the clinic too, and any other text opens nothing.
void TeamManagementPage::OpenDestination(const QString& destination) {
    if (destination == u"formation") {
        _tactics.OpenFormationPopup();
    } else if (destination == u"tactics") {
        _tactics.OnTacticsClicked();
    } else if (destination == u"training") {
        _training.OnOpenTrainingPopupClicked();
    } else if (destination == u"clinic" || destination == u"energy") {
        _clinic.OpenClinic();
    }
}
