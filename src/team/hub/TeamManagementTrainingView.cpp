/*
 * Shows a row for each training category and opens the training popup. Setup puts the summaries in
 * category order and starts a countdown, which rebuilds the rows every second until no training is
 * left to count. Opening the popup takes two requests in a row, first the training and then the
 * squad's formation setup. Trainings that arrive on the way, or from the popup, leave through
 * trainingUpdated.
 */
#include "team/hub/TeamManagementTrainingView.h"

#include "team/formation/TeamLineupService.h"
#include "team/management/TeamManagementLabels.h"
#include "team/management/TrainingProgress.h"
#include "team/management/TrainingSlotCategory.h"
#include "team/training/TeamTrainingPopup.h"
#include "team/training/TeamTrainingService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"

namespace {

TeamManagementTrainingSlotView SlotViewOf(const TrainingSlotSummary& summary, const QString& icon) {
    TeamManagementTrainingSlotView view{.icon = icon,
                                        .category = TeamManagementLabels::GetTrainingCategoryLabel(summary.category)};
    // A slot without a running training keeps the defaults: no player, no status and a progress of
    // 0.
    if (summary.isActive) {
        const int percent = TrainingProgress::PercentNow(summary.progressPercent, summary.startedAt, summary.endsAt);
        view.isActive = true;
        // The end time counts as well as the summary's own flag, so a slot turns claimable while
        // the page is open, without a new request.
        view.canClaim = summary.canClaim || TrainingProgress::HasEnded(summary.endsAt);
        view.playerName = summary.playerName;
        view.status = view.canClaim ? u"قابل دریافت"_s : QString::number(percent) + u'%';
        // Progress runs from 0 to 1: 45 percent gives 0.45 next to the text "45%". Dividing by
        // 100.0 keeps the fraction that an integer division would drop. A claimable slot is full
        // whatever its percentage.
        view.progress = view.canClaim ? 1 : percent / 100.0;
    }
    return view;
}

} // namespace

void TeamManagementTrainingView::Setup(const QList<TrainingSlotSummary>& summaries) {
    QHash<int, TrainingSlotSummary> byCategory;
    for (const TrainingSlotSummary& summary : summaries) {
        // If two summaries share a sort index, the later one wins.
        byCategory.insert(TrainingSlotCategory::GetSortIndex(summary.category), summary);
    }
    _summaries.clear();
    for (int index = 0; index < std::ssize(TrainingSlotCategory::Icons); ++index) {
        // A category without a summary gets a default one, so the list has exactly one entry for
        // each icon and the same index fits both. Summaries whose index has no icon are left out.
        _summaries.append(byCategory.value(index));
    }
    // Start the countdown before the first refresh, which stops it again if nothing is running.
    // The other way round, it would tick on for an idle team until the next tick.
    _countdown.Every(1s, [this] { RefreshSlots(); });
    RefreshSlots();
}

void TeamManagementTrainingView::RefreshSlots() {
    QList<TeamManagementTrainingSlotView> views;
    for (int index = 0; index < std::ssize(_summaries); ++index) {
        views.append(SlotViewOf(_summaries.at(index), TrainingSlotCategory::Icons.at(index)));
    }
    // With one slot at 45% and another claimable, the countdown goes on. Once both are claimable,
    // this refresh is the last.
    const bool isCounting = std::ranges::any_of(
        views, [](const TeamManagementTrainingSlotView& view) { return view.isActive && !view.canClaim; });
    if (!isCounting) {
        _countdown.Stop();
    }
    // The rows are moved away here, so the check above has to come first.
    _slots.Set(std::move(views));
}

void TeamManagementTrainingView::OnOpenTrainingPopupClicked() {
    if (!_fetch.Begin()) {
        return;
    }
    // Taken once and passed along, so that both requests are about the same team.
    const QString team = HubFetch::TeamInstanceId();
    auto& trainings = ServiceLocator::Find<TeamTrainingService>();
    // Must come before the request, so that the popup doesn't open with a training the service
    // still holds.
    trainings.InvalidateTeamTraining();
    // Success doesn't go through _fetch yet, because the click is only half done: the request for
    // the squad ends it. A failure here does end it, with an alert and no popup.
    trainings.GetTeamTraining(
        team, WhileAlive(this, [this, team](const auto& training) { OnTrainingLoaded(team, training); }),
        _fetch.OrAlert(this));
}

void TeamManagementTrainingView::OnTrainingLoaded(const QString& teamInstanceId,
                                                  const std::shared_ptr<TeamTrainingDto>& training) {
    emit trainingUpdated(*training); // The popup shows the newer document, and the hub shows what the popup does.
    const auto onSetup = [this, training](const std::shared_ptr<TeamFormationSetupDto>& setup) {
        ShowPopup(training, setup);
    };
    // Without the squad nobody can start a training, but those that are running can still be finished.
    const auto onError = [this, training](const ApiFailure& failure) {
        // A null setup stands for the missing squad. The popup opens even when the failure has no
        // message to show.
        ShowPopup(training, nullptr);
        if (!failure.message.isEmpty()) {
            AlertPopup::Show(failure.message);
        }
    };
    ServiceLocator::Find<TeamLineupService>().GetTeamFormationSetup(teamInstanceId, _fetch.Then(this, onSetup),
                                                                    _fetch.Then(this, onError));
}

void TeamManagementTrainingView::ShowPopup(const std::shared_ptr<TeamTrainingDto>& training,
                                           const std::shared_ptr<TeamFormationSetupDto>& formationSetup) {
    const auto onUpdated = [this](const std::shared_ptr<TeamTrainingDto>& updated) { emit trainingUpdated(*updated); };
    PopupManager::Show<TeamTrainingPopup>(training, formationSetup, WhileAlive(this, onUpdated));
}
