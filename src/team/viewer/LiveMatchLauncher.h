#pragma once

#include <QString>

struct MatchWatchDto;

namespace LiveMatchLauncher {

/// Fetches a league match's report and opens the viewer, or explains why there is nothing to watch.
/// Without a `headerContext` the viewer's caption is the player's league.
void Watch(const QString& matchId, const QString& headerContext = {});

QString BuildForfeitMessage(const MatchWatchDto& watch);

} // namespace LiveMatchLauncher
