#pragma once

#include "team/formation/FormationPlayerItem.h"

/// The rows of FormationPitchView and FormationBenchListView.
namespace FormationRosterViews {

/// The goalkeeper and the slots, empty ones included.
QList<FormationPlayerItem> PitchItems(const TeamFormationRoster& roster, std::optional<FormationPlayerRef> selection);

/// The players of the bench and then of the reserves.
QList<FormationPlayerItem> BenchItems(const TeamFormationRoster& roster, std::optional<FormationPlayerRef> selection);

} // namespace FormationRosterViews
