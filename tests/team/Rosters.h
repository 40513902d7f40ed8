#pragma once

#include "platform/core/Strings.h"
#include "team/formation/TeamFormationSetupDto.h"

#include <QStringList>

/// Small rosters written as text: "keeper | slots | bench | reserves". A word is a player's id and name, "-" is an
/// empty place, "a!" is injured and "a?" suspended. Slots are numbered from 1.
namespace Rosters {

TeamFormationRoster Parse(const QString& text);
QString Describe(const TeamFormationRoster& roster);

/// An unlocked formation with that many slots in a row.
FormationCatalogEntry Formation(const QString& id, int slotCount);

} // namespace Rosters
