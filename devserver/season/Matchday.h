#pragma once

#include <QDateTime>

namespace devserver {

struct World;

/// Plays, in order, every league match whose kick-off has come. Nothing runs on a timer: the world catches up when
/// it is looked at. False when none was due.
bool PlayDueMatches(World& world, const QDateTime& now, quint32 seed);

} // namespace devserver
