/*
 * Shows the labels of the formation, tactics, playstyle and tackling, and opens the popups that
 * change them. Setup fills all four labels from the page, while RefreshFromPolicy replaces the
 * last three from a policy. A click first fetches what its popup needs, and the answer opens the
 * popup. A new policy then comes straight back into the labels, but a new formation is only
 * announced by a signal.
 */
#include "team/hub/TeamManagementTacticsView.h"

#include "team/formation/ChangeFormationAndArrangementPopup.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementLabels.h"
#include "team/tactics/TeamPolicyService.h"
#include "team/tactics/TeamSettingPopup.h"
#include "ui/popups/PopupManager.h"

namespace {

using SharedPolicy = std::shared_ptr<TeamManagementPolicyDto>;

TeamPolicyService& Policy() {
    return ServiceLocator::Find<TeamPolicyService>();
}

} // namespace

void TeamManagementTacticsView::Setup(const TeamManagementPageDto& document) {
    // Set the formation before ShowSettings, whose changed signal covers this label too. An empty
    // name falls back to the id.
    _formation = TeamManagementLabels::GetFormationLabel(document.formationName.isEmpty() ? document.formationId
                                                                                          : document.formationName);
    // A page that names no tackling style takes the one the policy service holds for this team.
    ShowSettings(document.tactics, document.playstyle,
                 document.tackling.isEmpty() ? Policy().CachedTacklingStyle(HubFetch::TeamInstanceId())
                                             : document.tackling);
}

void TeamManagementTacticsView::RefreshFromPolicy(const TeamManagementPolicyDto& policy) {
    ShowSettings(policy.currentTactics, policy.currentPlaystyle, policy.currentTackling);
}

void TeamManagementTacticsView::OpenFormationPopup() {
    // When Begin refuses, nothing is requested and no popup opens.
    if (!_formationSetupFetch.Begin()) {
        return;
    }
    const auto open = [this](const std::shared_ptr<TeamFormationSetupDto>& setup) {
        // The popup's answer is ignored here: the formation label stays as it is until Setup runs
        // with a newer page.
        PopupManager::Show<ChangeFormationAndArrangementPopup>(
            setup, WhileAlive(this, [this](const auto&) { emit formationUpdated(); }));
    };
    ServiceLocator::Find<TeamLineupService>().GetTeamFormationSetup(
        HubFetch::TeamInstanceId(), _formationSetupFetch.Then(this, open), _formationSetupFetch.OrAlert(this));
}

// The template can be defined in this source file because its three uses are all below.
template <class Picker>
void TeamManagementTacticsView::OpenManagementPopup() {
    if (!_policyFetch.Begin()) {
        return;
    }
    const auto open = [this](const SharedPolicy& policy) {
        // The popup must hand back a policy that isn't null, since it is dereferenced at once.
        PopupManager::Show<Picker>(
            policy, WhileAlive(this, [this](const SharedPolicy& updated) { RefreshFromPolicy(*updated); }));
    };
    Policy().GetTeamManagementPolicy(HubFetch::TeamInstanceId(), _policyFetch.Then(this, open),
                                     _policyFetch.OrAlert(this));
}

void TeamManagementTacticsView::OnTacticsClicked() {
    OpenManagementPopup<ChangeTacticsPopup>();
}

void TeamManagementTacticsView::OnPlaystyleClicked() {
    OpenManagementPopup<ChangePlaystylePopup>();
}

void TeamManagementTacticsView::OnTacklingClicked() {
    OpenManagementPopup<ChangeTacklingPopup>();
}

void TeamManagementTacticsView::ShowSettings(const QString& tacticId, const QString& playstyleId,
                                             const QString& tacklingId) {
    _tactics = TeamManagementLabels::GetTacticLabel(tacticId);
    _playstyle = TeamManagementLabels::GetPlaystyleLabel(playstyleId);
    _tackling = TeamManagementLabels::GetTacklingLabel(tacklingId);
    // Emitted once, after the labels are in place, so that a binding never reads a mix of old and
    // new ones.
    emit changed();
}
