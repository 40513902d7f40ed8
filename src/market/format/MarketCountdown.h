#pragma once

#include "platform/time/Instant.h"

/// The market's countdowns, by the server's clock.
namespace MarketCountdown {

/// Seconds, minutes and whole hours, smallest first, so that a right-to-left label shows the hours on the left:
/// "03:02:01" is an hour, two minutes and three seconds. "00:00:00" once nothing remains.
QString Text(TimeSpan remaining);

/// The same without the seconds, for a countdown of hours: "02:01" is an hour and two minutes.
QString HoursAndMinutes(TimeSpan remaining);

} // namespace MarketCountdown
