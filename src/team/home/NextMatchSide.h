#pragma once

#include "foundation/football/TeamInstanceStatus.h"
#include "team/leagues/MatchupSide.h"

/// The two teams of the next match.
namespace NextMatchSide {

MatchupSide Player(const NextMatchSummary& match, const QString& teamName, const QString& teamLogoUrl);
MatchupSide Opponent(const NextMatchSummary& match);

} // namespace NextMatchSide
