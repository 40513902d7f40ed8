/*
 * Turns one training slot into the row that its card draws. The category's icon, colour and labels
 * are filled in for each row; an inactive slot stops there and leaves the other fields at their
 * defaults. An active slot adds its player and, until it can be claimed, a countdown.
 */
#include "team/training/TeamTrainingSlotView.h"

#include "foundation/text/PersianFloatNumberFixer.h"
#include "foundation/text/RtlCountdownFormatter.h"
#include "team/management/TeamManagementLabels.h"
#include "team/management/TrainingProgress.h"
#include "team/management/TrainingSlotCategory.h"
#include "team/squad/PlayerPositionSigns.h"

namespace {

/// A category takes the colour of the sign of one of its positions.
constexpr std::array TypicalPositions = {"GK"_L1, "CB"_L1, "CM"_L1, "ST"_L1};

} // namespace

TeamTrainingSlotView TeamTrainingSlotView::Setup(const QString& categoryId, const TrainingSlotView& slot,
                                                 const QString& imageUrl) {
    // One index picks both the icon and the typical position, so the two lists must share the
    // order of the sort index. It must lie between 0 and 3 here.
    const int place = TrainingSlotCategory::GetSortIndex(categoryId);
    const QString categoryLabel = TeamManagementLabels::GetTrainingCategoryLabel(categoryId);
    TeamTrainingSlotView view{
        .categoryId = categoryId,
        .categoryIcon = TrainingSlotCategory::Icons.at(place),
        .categoryColor = PlayerPositionSigns::GetPositionSign(TypicalPositions.at(place)),
        .categoryLabel = categoryLabel,
        .focusLabel = slot.focus.isEmpty() ? categoryLabel : TeamManagementLabels::GetTrainingFocusLabel(slot.focus),
    };
    if (!slot.isActive) {
        return view;
    }
    view.isActive = true;
    view.isClaimable = slot.canClaim;
    view.progressPercent = slot.progressPercent;
    view.player = PlayerHolder::Setup(slot.playerName, slot.playerPower, imageUrl, slot.playerPosition, 1);
    view.player.photoUrl = TrainingPortraitUrl(imageUrl, slot.playerName);
    // Appended to the power text that PlayerHolder::Setup has made, so it has to come after that
    // call. No suffix appears for a gain of 0.
    if (slot.pendingPowerGain > 0) {
        view.player.power += u" (+%1)"_s.arg(PersianFloatNumberFixer::Fix(slot.pendingPowerGain, 1));
    }
    // Text and percentage are worked out from the current time, so calling Setup again with the
    // same slot moves both on. A claimable slot keeps the document's percentage and shows no
    // timer.
    if (slot.endsAt && !slot.canClaim) {
        view.timerText =
            RtlCountdownFormatter::FormatRemainingForRtlDisplay(RtlCountdownFormatter::GetRemaining(*slot.endsAt));
        view.progressPercent = TrainingProgress::PercentNow(slot.progressPercent, slot.startedAt, slot.endsAt);
    }
    return view;
}

QString TrainingPortraitUrl(const QString& imageUrl, const QString& playerName) {
    return imageUrl.isEmpty() || playerName.isEmpty() ? QString() : PlayerHolder::PhotoUrl(imageUrl, playerName);
}
