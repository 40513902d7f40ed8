#pragma once

#include <QString>

/// The way from the friendly button to the match viewer.
namespace FriendlyMatchLauncher {

inline constexpr int MaxPendingRetries = 2;

/// Checks the team, warns of tiredness and of a price rise, pays, and shows the two sides.
/// A friendly that has been paid for already is watched instead.
void Start(const QString& teamInstanceId);

/// Fetches the report and plays it. While it isn't ready, the player may ask again `retriesLeft` times.
void Watch(const QString& friendlyMatchId, int retriesLeft = MaxPendingRetries);

} // namespace FriendlyMatchLauncher
