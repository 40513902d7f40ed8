/*
 * Turns availability into the chips of a card, with the most pressing one first.
 */
#include "team/squad/PlayerStateBadges.h"

#include "platform/core/Strings.h"

QList<PlayerStateBadge> PlayerStateBadges::Build(const PlayerAvailabilityDto& availability) {
    QList<PlayerStateBadge> badges;
    const QString matches = QString::number(availability.unavailableMatches);
    // A locked footballer with any other reason gets no chip here.
    if (availability.IsInjured()) {
        badges.append({matches + u" بازی مصدوم"_s, InjuredBg, OnDark});
    } else if (availability.IsSuspended()) {
        badges.append({matches + u" بازی محروم"_s, SuspendedBg, OnDark});
    }
    // Can follow an injury but not a suspension, which ShowYellowWarning rules out. With 3 yellows
    // of 5 the chip ends in 3/5.
    if (availability.ShowYellowWarning()) {
        const QString cards = u"%1/%2"_s.arg(availability.accumulatedYellows).arg(availability.yellowsForSuspension);
        badges.append({u"کارت زرد "_s + cards, YellowBg, OnYellow});
    }
    return badges;
}
