#pragma once

#include "devserver/world/Dice.h"
#include "devserver/world/Report.h"
#include "devserver/world/Team.h"

namespace devserver {

/// Ninety minutes between the two line-ups as they stand.
Report PlayMatch(const Team& home, const Team& away, Dice& dice);

} // namespace devserver
