#pragma once

#include "platform/time/Instant.h"

/// The game server's time, so that countdowns agree with the server whatever the device's clock says.
namespace ServerClock {

bool IsSynced();

/// The device's own time until the first Sync.
Instant UtcNow();

void Sync(Instant serverUtc);

/// Ignores a text that isn't a time.
void SyncFromHeader(const QString& headerValue);

/// Negative once the instant has passed.
TimeSpan Until(Instant utcInstant);

} // namespace ServerClock
