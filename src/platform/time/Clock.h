#pragma once

#include "platform/core/ScopedInstance.h"
#include "platform/time/Instant.h"

#include <functional>

/// The device's clocks and the alarms behind every timer and delay. The game runs on a SystemClock.
class Clock : public ScopedInstance<Clock> {
public:
    virtual ~Clock() = default;

    /// The device's wall clock; `ToLocal()` gives the local time.
    static Instant UtcNow() { return Instance()->ReadWallClock(); }

    /// Time since the start of the process, whatever happens to the wall clock.
    static TimeSpan Monotonic() { return Instance()->ReadMonotonic(); }

private:
    friend class Timer;

    virtual Instant ReadWallClock() const = 0;
    virtual TimeSpan ReadMonotonic() const = 0;

    /// Answers an id above 0 for CancelAlarm.
    virtual int SetAlarm(TimeSpan delay, std::function<void()> ring) = 0;
    virtual void CancelAlarm(int id) = 0;
};
