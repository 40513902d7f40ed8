#pragma once

#include "platform/async/Task.h"
#include "platform/device/Application.h"
#include "platform/time/Instant.h"

/// Throws OperationCanceled when the token is cancelled, or the game quits, first.
Task<> Delay(TimeSpan duration, CancellationToken token = {});
