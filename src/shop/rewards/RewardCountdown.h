#pragma once

#include "platform/core/Action.h"
#include "platform/core/Strings.h"
#include "platform/time/Timer.h"

/// The time until a free reward comes round again, by the device's clock rather than the server's: the server
/// decides when it is asked.
class RewardCountdown {
public:
    /// Whole hours, minutes and seconds in Persian digits, isolated so that they read from left to right in that
    /// order: "۲۶:۰۵:۰۹".
    static QString Text(TimeSpan remaining);
    static TimeSpan Remaining(Instant target);
    /// A status that still refuses, though the time it named has come by the device's clock.
    static bool HasRunOut(bool isAvailable, const std::optional<Instant>& nextAvailableAt);

    /// Shows the time left at once and then every second, until none is left: then it stops and calls `ended`.
    void Start(Instant target, Action<QString> show, Action<> ended);
    void Stop() { _timer.Stop(); }
    bool IsRunning() const { return _timer.IsRunning(); }

private:
    Timer _timer;
};
