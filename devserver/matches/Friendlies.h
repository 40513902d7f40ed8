#pragma once

#include "devserver/world/Season.h"

#include <QJsonArray>

namespace devserver {

/// The price rises after every so many friendlies of a season.
inline constexpr int FriendliesPerPriceTier = 3;

/// In coins, for a team that has played this many.
int FriendlyPrice(qsizetype played);
/// The starters who stand in the way of a friendly.
QJsonArray BlockersDocument(const Team& team);
/// Why the team cannot play a friendly now; empty when it can.
QString ReasonAgainstFriendly(const Season& season, const QDateTime& now);

/// Plays at home against another team of the league, which comes away unchanged. Cards don't count.
const Friendly& PlayFriendly(Season& season, const QDateTime& now, quint32 seed);

} // namespace devserver
