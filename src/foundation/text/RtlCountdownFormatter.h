#pragma once

#include "platform/time/Instant.h"

/// Countdowns by the device's clock, not the server's, and clock times for the right-to-left label.
namespace RtlCountdownFormatter {

TimeSpan GetRemaining(Instant target);
bool HasExpired(Instant target);

/// Seconds, minutes, hours and, from one day on, days. Empty once nothing remains.
QString FormatRemainingForRtlDisplay(TimeSpan remaining);

/// The time of day as given, in whichever zone that is.
QString FormatTimeForRtlDisplay(const QDateTime& time);

/// Reverses a text of two to four fields between colons.
QString ReverseForRtl(const QString& text);

} // namespace RtlCountdownFormatter
