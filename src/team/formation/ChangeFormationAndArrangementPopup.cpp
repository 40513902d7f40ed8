/*
 * Lets a coach change the formation and swap players on a working copy, and sends both together on
 * submit. Setup keeps the roster as it arrived beside the copy being edited, and the difference
 * between them, or a new formation, is what makes a submit possible. Clicks change only local
 * state and then refresh the lists. Submitting and unlocking a formation go to TeamLineupService
 * and share one busy flag, so they cannot overlap.
 */
#include "team/formation/ChangeFormationAndArrangementPopup.h"

#include "foundation/text/RtlCountdownFormatter.h"
#include "team/formation/FormationRosterViews.h"
#include "team/formation/MatchdayRules.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementLabels.h"
#include "team/seams/ShortfallOfferPresenter.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Wait.h"

#include <QDateTime>

namespace {

// A free formation counts as unlocked even when its isUnlocked flag is false, so it can be
// selected directly and no unlock question is asked.
bool IsUnlocked(const FormationCatalogEntry& formation) {
    return formation.isUnlocked || formation.isFree;
}

} // namespace

ChangeFormationAndArrangementPopup::ChangeFormationAndArrangementPopup() {
    // The countdown changes without any click here; passing its signal on makes QML read the
    // values that depend on it again.
    connect(&_freeChange, &FreeChangeCountdown::changed, this, &ChangeFormationAndArrangementPopup::changed);
}

// Also runs again after an unlock, so it resets everything: the selection, the formation choice
// and any roster edits not yet submitted. The setup must not be null, since it is dereferenced
// here and in the other methods without a check.
void ChangeFormationAndArrangementPopup::Setup(std::shared_ptr<TeamFormationSetupDto> setup,
                                               SharedCallback<TeamFormationSetupDto> onUpdated) {
    _setup = std::move(setup);
    _onUpdated = std::move(onUpdated);
    _selectedFormationId = _setup->currentFormationId;
    _selectedPlayerRef.reset();
    _originalRosterState = _workingRosterState = FormationRosterState::From(_setup->roster);
    // Stable, so formations with the same order keep the sequence they arrived in.
    std::ranges::stable_sort(_setup->formations, {}, &FormationCatalogEntry::order);

    _freeChange.Restart(_setup->formationChange, _setup->formationPaidChange);
    RebuildFormationButtons();
    RefreshRosterViews();
}

std::unique_ptr<Popup> ChangeFormationAndArrangementPopup::Successor() {
    auto successor = std::make_unique<ChangeFormationAndArrangementPopup>();
    // The list models move to the new popup, so this one must not rebuild its lists afterwards.
    successor->_lists = std::move(_lists);
    return successor;
}

QString ChangeFormationAndArrangementPopup::BuildLineupLockedMessage() const {
    if (!_setup->lineupLocked) {
        return {};
    }
    return u"ترکیب تا "_s + RtlCountdownFormatter::FormatTimeForRtlDisplay(_setup->nextMatchScheduledAt.ToLocal()) +
           u" قفل است"_s;
}

QString ChangeFormationAndArrangementPopup::UnavailableWarning() const {
    return MatchdayRules::UnavailableWarning(_workingRosterState);
}

bool ChangeFormationAndArrangementPopup::CanSubmit() const {
    // The unavailable-player check covers the whole matchday squad, so a formation change alone
    // cannot be submitted while such a player is still in it.
    return !_isSubmitting && !_setup->lineupLocked && HasPendingChanges() &&
           !MatchdayRules::FirstUnavailableInMatchdaySquad(_workingRosterState);
}

QString ChangeFormationAndArrangementPopup::SubmitCost() const {
    return IsSubmitPaid() ? _freeChange.CostText() : QString();
}

void ChangeFormationAndArrangementPopup::OnFormationSelected(const QString& formationId) {
    const FormationCatalogEntry* formation = FindFormation(formationId);
    // An id that is unknown or still locked is ignored here; OnLockedFormationSelected handles the
    // locked ones.
    if (_setup->lineupLocked || formationId == _selectedFormationId || !formation || !IsUnlocked(*formation)) {
        return;
    }
    _selectedFormationId = formationId;
    _selectedPlayerRef.reset();
    // The players already arranged in the working copy are fitted to the new layout; nothing is
    // sent until submit.
    _workingRosterState.ApplyFormationLayout(*formation);
    RebuildFormationButtons();
    RefreshRosterViews();
}

void ChangeFormationAndArrangementPopup::OnLockedFormationSelected(const QString& formationId) {
    const FormationCatalogEntry* formation = FindFormation(formationId);
    if (!formation || IsUnlocked(*formation)) {
        return;
    }
    const QString question = formation->unlockCost > 0
                                 ? u"آیا این چیدمان را با %1 سکه باز کنید؟"_s.arg(formation->unlockCost)
                                 : u"آیا این چیدمان را باز کنید؟"_s;
    if (auto* confirmation = PopupManager::Show<ConfirmPopup>(question)) {
        // The answer may come much later, so the id is captured and not the formation pointer,
        // which points into a list that Setup can replace.
        confirmation->OnConfirm = WhileAlive(this, [this, formationId] { UnlockFormation(formationId); });
    }
}

void ChangeFormationAndArrangementPopup::OnReplaceUnavailableClicked() {
    if (const auto blocker = MatchdayRules::FirstUnavailableInMatchdaySquad(_workingRosterState)) {
        // Acts like a first click on the blocking player, so the next player clicked is swapped
        // with it.
        _selectedPlayerRef = blocker;
        RefreshRosterViews();
    }
}

void ChangeFormationAndArrangementPopup::OnSubmitClicked() {
    const FormationCatalogEntry* formation = FindFormation(_selectedFormationId);
    // CanSubmit is checked again because a click can arrive after the state has changed. The
    // formation itself is needed below to build the roster to send.
    if (!CanSubmit() || _setup->teamInstanceId.isEmpty() || !formation) {
        return;
    }
    const Action<> endRequest =
        BusyWait(this, &ChangeFormationAndArrangementPopup::_isSubmitting, u"در حال ثبت تغییرات"_s);
    ServiceLocator::Find<TeamLineupService>().ApplyTeamFormationSetup(
        _setup->teamInstanceId, _selectedFormationId, IsSubmitPaid(), _workingRosterState.BuildSubmitRoster(*formation),
        [endRequest, onUpdated = _onUpdated, close = WhileAlive(this, [this] { Close(); })](const auto& setup) {
            // The busy state ends first, then the opener gets the new setup, and closing comes
            // last. onUpdated is a copy and runs even if the popup is already gone, while close is
            // bound to its life.
            endRequest();
            onUpdated(setup);
            close();
        },
        [endRequest](const ApiFailure& failure) {
            // The popup stays open with the edits intact, so the coach can try again.
            endRequest();
            AlertPopup::Show(failure.message);
        });
}

void ChangeFormationAndArrangementPopup::OnPlayerClicked(FormationPlayerRef reference) {
    if (_setup->lineupLocked) {
        return;
    }
    // Each click empties the selection before deciding what to do. Clicking player A selects A;
    // clicking B next swaps the two, and clicking A again only deselects. A first click on a slot
    // without a player selects nothing, and a refused swap also leaves nothing selected.
    const std::optional<FormationPlayerRef> selected = std::exchange(_selectedPlayerRef, {});
    if (!selected && _workingRosterState.GetPlayer(reference)) {
        _selectedPlayerRef = reference;
    } else if (selected && selected != reference && !TryRejectUnavailableMove(*selected, reference)) {
        _workingRosterState.Swap(*selected, reference);
    }
    RefreshRosterViews();
}

bool ChangeFormationAndArrangementPopup::TryRejectUnavailableMove(FormationPlayerRef from,
                                                                  FormationPlayerRef to) const {
    // A swap moves two players, so the move is checked in both directions. The loop stops at the
    // first refusal, so at most one alert appears.
    for (const auto& [source, destination] : {std::pair(from, to), std::pair(to, from)}) {
        const QString message = MatchdayRules::FirstBlockedMove(_workingRosterState, source, destination);
        if (!message.isEmpty()) {
            AlertPopup::Show(message);
            return true;
        }
    }
    return false;
}

void ChangeFormationAndArrangementPopup::UnlockFormation(const QString& formationId) {
    // Checked here and not only before the question, because another request may have started
    // while the confirmation was open.
    if (_isSubmitting || _setup->teamInstanceId.isEmpty()) {
        return;
    }
    const Action<> endRequest =
        BusyWait(this, &ChangeFormationAndArrangementPopup::_isSubmitting, u"در حال باز کردن چیدمان"_s);
    const QPointer self(this);
    ServiceLocator::Find<TeamLineupService>().UnlockTeamFormation(
        _setup->teamInstanceId, formationId,
        [endRequest, self](const auto& setup) {
            endRequest();
            if (self) {
                // Starts over from the returned setup. The callback is passed by value, so it
                // survives being moved back into the same field. The opener's callback does not
                // run for an unlock, only for a submit.
                self->Setup(setup, self->_onUpdated);
            }
        },
        [endRequest, self](const ApiFailure& failure) {
            endRequest();
            ShortfallOfferPresenter::Show(failure, self);
        });
}

// The result points into the list of the current setup, so it must not be kept across a call to
// Setup.
const FormationCatalogEntry* ChangeFormationAndArrangementPopup::FindFormation(const QString& formationId) const {
    const QList<FormationCatalogEntry>& formations = _setup->formations;
    const auto found = std::ranges::find(formations, formationId, &FormationCatalogEntry::id);
    return formationId.isEmpty() || found == formations.end() ? nullptr : &*found;
}

bool ChangeFormationAndArrangementPopup::IsFormationChanged() const {
    return _selectedFormationId != _setup->currentFormationId;
}

bool ChangeFormationAndArrangementPopup::IsSubmitPaid() const {
    // Moving players never costs anything; only a changed formation does. With no formationChange
    // record the change counts as paid, and picking the current formation again makes it free.
    return IsFormationChanged() && !(_setup->formationChange && _setup->formationChange->canChangeFree);
}

bool ChangeFormationAndArrangementPopup::HasPendingChanges() const {
    // Compares with the roster as it was at Setup, not with a record of clicks, so edits that have
    // been undone do not count.
    return IsFormationChanged() || !_workingRosterState.Matches(_originalRosterState.Roster());
}

void ChangeFormationAndArrangementPopup::RebuildFormationButtons() {
    QList<FormationOption> options;
    // as_const keeps the loop from detaching the list, which would copy it if it is shared.
    for (const FormationCatalogEntry& formation : std::as_const(_setup->formations)) {
        options.append({.formationId = formation.id,
                        .label = TeamManagementLabels::GetFormationLabel(formation.name),
                        .isSelected = formation.id == _selectedFormationId,
                        .isUnlocked = IsUnlocked(formation),
                        .cost = formation.unlockCost > 0 ? QString::number(formation.unlockCost) : QString()});
    }
    // Does not emit changed; callers follow it with RefreshRosterViews, which does.
    _lists->formations.Set(options);
}

void ChangeFormationAndArrangementPopup::RefreshRosterViews() {
    _lists->pitch.Set(FormationRosterViews::PitchItems(_workingRosterState.Roster(), _selectedPlayerRef));
    _lists->bench.Set(FormationRosterViews::BenchItems(_workingRosterState.Roster(), _selectedPlayerRef));
    // Emitted after both lists are set, so QML reads the warning, the cost and CanSubmit together
    // with the new rows.
    emit changed();
}
