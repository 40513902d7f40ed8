#pragma once

#include "team/friendly/FriendlyStatusDto.h"

/// What the coach is told before a friendly.
namespace FriendlyWarnings {

QString BuildTiredTeamWarning(float averageEnergy);

/// For a status with a next tier.
QString BuildPriceWarning(const FriendlyStatusDto& status);

/// A line for each reason, in the order in which the reasons first occur.
QString BuildBlockerMessage(const QList<FriendlyLineupBlockerDto>& blockers);

} // namespace FriendlyWarnings
