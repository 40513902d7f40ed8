/*
 * Turns one roster position into a display row: an empty position keeps only its reference and
 * label, while a filled one also gets its player, condition and penalty text.
 */
#include "team/formation/FormationPlayerItem.h"

#include "foundation/text/PersianFloatNumberFixer.h"

FormationPlayerItem FormationPlayerItem::Setup(FormationPlayerRef reference,
                                               const std::optional<PitchPlayerView>& player,
                                               const QString& slotPosition) {
    if (!player) {
        return {.reference = reference, .player = {.position = slotPosition}};
    }
    // A penalty of zero or less leaves the text empty, so the card has nothing to show for it.
    const float penalty = player->positionPenaltyPercent;
    return {.reference = reference,
            .isFilled = true,
            .player =
                PlayerHolder::Setup(player->name.value_or(QString()), player->power,
                                    player->imageUrl.value_or(QString()), player->position.value_or(QString()), 1),
            .condition = PlayerConditionView::Apply(*player, player->energy),
            .positionPenalty = penalty > 0 ? PersianFloatNumberFixer::Fix(penalty, 1) + u'%' : QString()};
}
