#pragma once

#include "platform/core/Strings.h"
#include "platform/time/Instant.h"
#include "platform/values/Decimal.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(Decimal value, std::ostream* stream);
void PrintTo(Instant instant, std::ostream* stream);

/// Runs the event loop, in real time, until the condition holds. False when it never did.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = 20s);

/// Delivers what is pending in the event loop, deferred deletions included.
void ProcessEvents();
