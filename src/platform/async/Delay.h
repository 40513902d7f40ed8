#pragma once

#include "platform/async/Task.h"
#include "platform/device/Application.h"
#include "platform/time/Instant.h"

/// Throws OperationCanceled when the token is cancelled first.
Task<> Delay(TimeSpan duration, CancellationToken token = Application::ExitToken());
