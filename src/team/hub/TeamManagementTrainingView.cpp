#include "team/hub/TeamManagementTrainingView.h"

#include "team/management/TeamManagementLabels.h"
#include "team/management/TeamManagementService.h"
#include "team/management/TrainingSlotCategory.h"

namespace {

/// In the order of the categories.
const QStringList SlotIcons{u"hand-back-right"_s, u"shield-half-full"_s, u"arrow-decision"_s, u"target"_s};

TeamManagementTrainingSlotView SlotViewOf(const TrainingSlotSummary& summary, const QString& icon) {
    TeamManagementTrainingSlotView view{.icon = icon,
                                        .category = TeamManagementLabels::GetTrainingCategoryLabel(summary.category)};
    if (summary.isActive) {
        view.isActive = true;
        view.canClaim = summary.canClaim;
        view.playerName = summary.playerName;
        view.status = summary.canClaim ? u"قابل دریافت"_s : QString::number(summary.progressPercent) + u'%';
        view.progress = summary.canClaim ? 1 : summary.progressPercent / 100.0;
    }
    return view;
}

} // namespace

void TeamManagementTrainingView::Setup(const QList<TrainingSlotSummary>& summaries) {
    QHash<int, TrainingSlotSummary> byCategory;
    for (const TrainingSlotSummary& summary : summaries) {
        byCategory.insert(TrainingSlotCategory::GetSortIndex(summary.category), summary);
    }
    QList<TeamManagementTrainingSlotView> views;
    for (int index = 0; index < SlotIcons.size(); ++index) {
        views.append(SlotViewOf(byCategory.value(index), SlotIcons[index]));
    }
    _slots.Set(std::move(views));
}
