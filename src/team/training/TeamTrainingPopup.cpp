/*
 * Shows one training slot per category and starts or completes trainings. A start goes through the
 * player picker, loading the formation first if the roster is absent or outdated; a completion
 * goes straight to the service. Both successes run through OnTrainingUpdated, which informs the
 * opener, swaps in the new data and syncs the reminders. A one-second timer refreshes the slots
 * while any of them still shows a time. Replies may arrive after the popup is gone, so the
 * callbacks hold guarded pointers and their own copies.
 */
#include "team/training/TeamTrainingPopup.h"

#include "foundation/images/IconRetrieverService.h"
#include "foundation/notifications/TrainingReminderScheduler.h"
#include "team/formation/TeamLineupService.h"
#include "team/management/TrainingProgress.h"
#include "team/management/TrainingSlotCategory.h"
#include "team/seams/ShortfallOfferPresenter.h"
#include "team/training/FinishTrainingAnimationPopup.h"
#include "team/training/TeamTrainingService.h"
#include "team/training/TrainingPlayerPickerPopup.h"
#include "team/training/TrainingSlotCategoryMatcher.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Wait.h"

namespace {

const QString TrainFinishSfxId = u"trainfinish"_s;

void ShowFinishAnimation(const std::optional<TrainingClaimedPlayerView>& claimed, const QString& playerName,
                         const QString& imageUrl) {
    // Without a gain there is nothing to count up, so no popup opens.
    if (claimed && claimed->powerGain > 0) {
        PopupManager::Show<FinishTrainingAnimationPopup>(playerName, claimed->playerPower - claimed->powerGain,
                                                         claimed->playerPower, imageUrl);
    }
}

// Lets a training become claimable as its end time passes, without a new request. It writes into
// the shared training object, so other holders of it see the change too.
void MarkEndedTrainingsClaimable(TeamTrainingDto& training) {
    for (TrainingSlotView& slot : training.trainingSlots) {
        if (slot.isActive && !slot.canClaim && TrainingProgress::HasEnded(slot.endsAt)) {
            slot.canClaim = true;
            slot.progressPercent = 100;
        }
    }
}

} // namespace

void TeamTrainingPopup::Setup(std::shared_ptr<TeamTrainingDto> training,
                              std::shared_ptr<TeamFormationSetupDto> formationSetup,
                              SharedCallback<TeamTrainingDto> onUpdated) {
    _training = std::move(training);
    _formationSetup = std::move(formationSetup);
    _onUpdated = std::move(onUpdated);
    RestartTimer();
    // Must follow RestartTimer, which fills the rows that this reads.
    TagTutorialSlot();
    TrainingReminderScheduler::SyncFromTraining(*_training);
}

std::unique_ptr<Popup> TeamTrainingPopup::Successor() {
    auto successor = std::make_unique<TeamTrainingPopup>();
    // The new popup takes over the row model, so its Setup replaces the rows of the existing
    // model.
    successor->_slotViews = std::move(_slotViews);
    return successor;
}

QString TeamTrainingPopup::InstantFinishCost() const {
    return _training->instantFinishCost ? QString::number(_training->instantFinishCost->amount) : QString();
}

QString TeamTrainingPopup::InstantFinishCurrency() const {
    // Without a cost, the currency id of a default-constructed cost is looked up.
    return IconRetrieverService::IconOf(_training->instantFinishCost.value_or(TeamManagementCost()).currencyId);
}

void TeamTrainingPopup::OnStartTrainingRequested(const QString& category) {
    if (_isSubmitting) {
        return;
    }
    // A completed training marks the roster outdated, so the next start loads it again instead of
    // offering players from before that training.
    if (_formationSetup && _formationSetup->roster && !_isRosterOutdated) {
        OpenPlayerPicker(category);
    } else {
        LoadFormationSetupForPicker(category);
    }
}

void TeamTrainingPopup::OnCompleteTrainingRequested(const QString& category, bool instantFinish) {
    if (_isSubmitting || _training->teamInstanceId.isEmpty()) {
        return;
    }
    // Name and image are taken now because the reply replaces `_training`, and the popup itself
    // may be gone by then.
    const TrainingSlotView slot = _training->FindSlot(category);
    const QString playerName = slot.playerName;
    const QString imageUrl = FindRosterImageUrl(slot.playerInstanceId);
    const QPointer self(this);

    // Cancelled ahead of the reply; if the call fails, the failure callback restores the reminders
    // from the unchanged training.
    TrainingReminderScheduler::CancelForCategory(category);
    const Action<> endRequest = BusyWait(this, &TeamTrainingPopup::_isSubmitting, u"در حال تکمیل تمرین"_s);
    ServiceLocator::Find<TeamTrainingService>().CompleteTeamTraining(
        _training->teamInstanceId, category, instantFinish,
        [endRequest, self, playerName, imageUrl, onUpdated = OnTrainingUpdated()](const auto& training) {
            endRequest();
            if (self) {
                // Needed because the roster held here was loaded before this training was
                // completed.
                self->_isRosterOutdated = true;
            }
            AudioManager::Instance()->PlaySfx(TrainFinishSfxId);
            ShowFinishAnimation(training->claimedPlayer, playerName, imageUrl);
            onUpdated(training);
        },
        [endRequest, self, playerName, unchanged = _training](const ApiFailure& failure) {
            endRequest();
            TrainingReminderScheduler::SyncFromTraining(*unchanged);
            ShortfallOfferPresenter::Show(failure, self, playerName);
        });
}

void TeamTrainingPopup::LoadFormationSetupForPicker(const QString& category) {
    if (_training->teamInstanceId.isEmpty()) {
        return;
    }
    const auto openPicker = [this, category](const std::shared_ptr<TeamFormationSetupDto>& setup) {
        _formationSetup = setup;
        // Cleared only once a new setup has arrived, so after a failed load the next start tries
        // again.
        _isRosterOutdated = false;
        OpenPlayerPicker(category);
    };
    const Wait wait(u"در حال دریافت بازیکنان"_s);
    ServiceLocator::Find<TeamLineupService>().GetTeamFormationSetup(_training->teamInstanceId,
                                                                    wait.Then(this, openPicker), wait.OrAlert());
}

void TeamTrainingPopup::OpenPlayerPicker(const QString& category) {
    // The loading path does not check for a roster, so an empty one stands in when the setup has
    // none.
    const TeamFormationRoster roster = _formationSetup->roster.value_or(TeamFormationRoster());
    const QList<PitchPlayerView> eligible = TrainingSlotCategoryMatcher::CollectEligiblePlayers(
        roster, category, TrainingSlotCategoryMatcher::CollectActiveTrainingPlayerIds(*_training));
    if (eligible.isEmpty()) {
        AlertPopup::Show(u"بازیکن مناسبی برای این تمرین پیدا نشد"_s);
        return;
    }
    QSet<QString> starterIds;
    for (const PitchPlayerView& starter : roster.Starters()) {
        starterIds.insert(starter.instanceId.value_or(QString()));
    }
    PopupManager::Show<TrainingPlayerPickerPopup>(
        category, eligible, starterIds,
        WhileAlive(this, [this, category](const QString& id) { StartTraining(category, id); }));
}

void TeamTrainingPopup::StartTraining(const QString& category, const QString& playerInstanceId) {
    if (_isSubmitting || _training->teamInstanceId.isEmpty()) {
        return;
    }
    // Guarded because the player picker can be closed while the request runs. It is closed here
    // only on success; after a failure it stays open for another choice.
    const QPointer picker(PopupManager::Instance()->GetPopup<TrainingPlayerPickerPopup>());
    const Action<> endRequest = BusyWait(this, &TeamTrainingPopup::_isSubmitting, u"در حال شروع تمرین"_s);
    ServiceLocator::Find<TeamTrainingService>().StartTeamTraining(
        _training->teamInstanceId, category, playerInstanceId,
        [endRequest, picker, onUpdated = OnTrainingUpdated()](const auto& training) {
            endRequest();
            if (picker) {
                picker->Close();
            }
            onUpdated(training);
        },
        [endRequest](const ApiFailure& failure) {
            endRequest();
            AlertPopup::Show(failure.message);
        });
}

// Builds the success callback for both requests. It copies `_onUpdated`, so the opener is told and
// the reminders are synced even if this popup no longer exists; only the popup's own state depends
// on `self`.
SharedCallback<TeamTrainingDto> TeamTrainingPopup::OnTrainingUpdated() {
    return [self = QPointer(this), onUpdated = _onUpdated](const std::shared_ptr<TeamTrainingDto>& training) {
        onUpdated(training);
        if (self) {
            self->_training = training;
            self->RestartTimer();
        }
        TrainingReminderScheduler::SyncFromTraining(*training);
    };
}

void TeamTrainingPopup::RestartTimer() {
    _countdown.Every(1s, [this] { RefreshAllSlots(); });
    // Refreshes at once instead of waiting a second. It comes after the timer starts, so that
    // RefreshAllSlots can stop it again when no slot has a time to show.
    RefreshAllSlots();
    emit changed();
}

void TeamTrainingPopup::RefreshAllSlots() {
    // Comes before the views are built, so a training that has just ended appears as claimable in
    // this same refresh.
    MarkEndedTrainingsClaimable(*_training);
    QList<TeamTrainingSlotView> views;
    for (const QString category : TrainingSlotCategory::OrderedCategories) {
        const TrainingSlotView slot = _training->FindSlot(category);
        views.append(TeamTrainingSlotView::Setup(category, slot, FindRosterImageUrl(slot.playerInstanceId)));
    }
    // Once all timer texts are empty, further ticks would change nothing; the next RestartTimer
    // starts the timer again.
    if (std::ranges::all_of(views, &QString::isEmpty, &TeamTrainingSlotView::timerText)) {
        _countdown.Stop();
    }
    _slotViews->Set(views);
}

void TeamTrainingPopup::TagTutorialSlot() {
    const QList<TeamTrainingSlotView>& views = _slotViews->Rows();
    const auto idle = std::ranges::find(views, false, &TeamTrainingSlotView::isActive);
    // Picks the first category without an active training, or the first of all when every one is
    // busy. `first()` needs at least one row, which RefreshAllSlots provides by adding one per
    // category.
    _tutorialCategory = (idle == views.end() ? views.first() : *idle).categoryId;
    emit changed();
}

QString TeamTrainingPopup::FindRosterImageUrl(const QString& playerInstanceId) const {
    if (!_formationSetup || !_formationSetup->roster || playerInstanceId.isEmpty()) {
        return {};
    }
    // Kept in a local because `player` points into this list. A player without an id never
    // matches, as an empty optional is unequal to any string.
    const QList<PitchPlayerView> players = _formationSetup->roster->Players();
    const auto player = std::ranges::find(players, playerInstanceId, &PitchPlayerView::instanceId);
    return player == players.end() ? QString() : player->imageUrl.value_or(QString());
}
