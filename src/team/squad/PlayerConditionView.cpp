/*
 * Combines availability and energy into the values a card draws. The energy rules come from
 * PlayerEnergy, and the chips and the locked colours from PlayerStateBadges.
 */
#include "team/squad/PlayerConditionView.h"

#include "team/squad/PlayerEnergy.h"

#include <QVariant>

PlayerConditionView PlayerConditionView::Apply(const PlayerAvailabilityDto& availability, int energy) {
    const bool isLocked = availability.IsLocked();
    // Energy 25 for an available footballer gives a fill of 0.25, the text 25٪, a pulse and the
    // normal name bar and edge.
    return {.energyFill = PlayerEnergy::Fill(energy),
            .energyColor = PlayerEnergy::ColorOf(energy),
            .energyText = QString::number(energy) + u'٪',
            .energyTextColor = PlayerEnergy::LabelColorOf(energy),
            .isPulsing = PlayerEnergy::ShouldPulse(energy),
            .badges = PlayerStateBadges::Build(availability),
            .isLocked = isLocked,
            .nameBar = isLocked ? PlayerStateBadges::LockedNameBar : PlayerStateBadges::NameBar,
            .cardEdge = isLocked ? PlayerStateBadges::LockedPitchEdge : PlayerStateBadges::PitchEdge};
}

QVariantList PlayerConditionView::Badges() const {
    QVariantList list;
    // Each badge is wrapped in a QVariant, as the property is a QVariantList.
    for (const PlayerStateBadge& badge : badges) {
        list.append(QVariant::fromValue(badge));
    }
    return list;
}
