#pragma once

#include "platform/time/Clock.h"

#include <map>

/// Time that stands still until a test moves it.
class ManualClock final : public Clock {
public:
    /// Rings the alarms on the way, each at its own moment.
    void Advance(TimeSpan span);

    /// Changes the wall clock only, as a player does in the device's settings.
    void SetWallClock(Instant now) { _wallClockAtStart = now - _elapsed; }

private:
    Instant ReadWallClock() const override { return _wallClockAtStart + _elapsed; }
    TimeSpan ReadMonotonic() const override { return _elapsed; }
    int SetAlarm(TimeSpan delay, std::function<void()> ring) override;
    void CancelAlarm(int id) override;

    Instant _wallClockAtStart = *Instant::Parse(QStringLiteral("2026-03-01T12:00:00Z"));
    TimeSpan _elapsed{};
    int _lastAlarm = 0;
    std::map<std::pair<TimeSpan, int>, std::function<void()>> _alarmsByDueAndId;
};
