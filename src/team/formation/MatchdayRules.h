#pragma once

#include "team/formation/FormationRosterState.h"

/// The editor's one rule of its own: nobody who is unavailable may stand on the pitch.
namespace MatchdayRules {

/// Why the player at `source` can't move to `destination`. Empty when he can.
QString FirstBlockedMove(const FormationRosterState& state, FormationPlayerRef source, FormationPlayerRef destination);

/// Where the first player stands who must be replaced: the goalkeeper, then the slots in the order of their list.
std::optional<FormationPlayerRef> FirstUnavailableInMatchdaySquad(const FormationRosterState& state);

/// What the coach is told about that player. Empty when there is none.
QString UnavailableWarning(const FormationRosterState& state);

} // namespace MatchdayRules
