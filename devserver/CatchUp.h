#pragma once

#include <QDateTime>

namespace devserver {

struct World;

/// Brings one topic's part of the world up to the time. Nothing runs on a timer: the world catches up when it is
/// looked at. False when nothing was due.
using CatchUpStep = bool (*)(World& world, const QDateTime& now);

// Each topic that changes with time adds its step beside its routes.
bool KickOffDueMatches(World& world, const QDateTime& now);
bool SettleFinishedMatches(World& world, const QDateTime& now);
bool SettleDueTransfers(World& world, const QDateTime& now);
bool CatchUpChat(World& world, const QDateTime& now);

/// Runs every step, in order. False when none had anything to do.
inline bool CatchUp(World& world, const QDateTime& now) {
    bool hasChanged = false;
    for (const CatchUpStep step : {KickOffDueMatches, SettleFinishedMatches, SettleDueTransfers, CatchUpChat}) {
        hasChanged = step(world, now) || hasChanged;
    }
    return hasChanged;
}

} // namespace devserver
