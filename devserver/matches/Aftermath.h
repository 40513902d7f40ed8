#pragma once

#include "devserver/world/Dice.h"
#include "devserver/world/Report.h"
#include "devserver/world/Team.h"

namespace devserver {

// What a match does to a team that still stands as it kicked off.

bool TookPart(const Team& team, int place, const Report& report);
/// A league round passes: those who sat out regain energy and serve one match of an injury or a ban.
void RestForRound(Team& team, const Report& report);
/// Tiredness and injuries.
void ApplyWear(Team& team, const Report& report, Dice& dice);
void ApplyCards(Team& team, const Report& report);

} // namespace devserver
