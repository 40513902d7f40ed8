/*
 * Backs each alarm with a Qt timer whose id is both the key of its callback and the id for
 * cancelling.
 */
#include "platform/time/SystemClock.h"

#include <QDateTime>
#include <QTimerEvent>

#include <algorithm>
#include <limits>

using std::chrono::milliseconds;

Instant SystemClock::ReadWallClock() const {
    return Instant::FromDateTime(QDateTime::currentDateTimeUtc());
}

TimeSpan SystemClock::ReadMonotonic() const {
    return std::chrono::floor<TimeSpan>(std::chrono::steady_clock::now() - _start);
}

int SystemClock::SetAlarm(TimeSpan delay, std::function<void()> ring) {
    constexpr milliseconds longest(std::numeric_limits<int>::max());
    // Rounded up, so a single tick waits 1 ms rather than none; a negative delay counts as zero.
    const int id = startTimer(std::clamp(std::chrono::ceil<milliseconds>(delay), 0ms, longest), Qt::PreciseTimer);
    _alarms.emplace(id, std::move(ring));
    return id;
}

void SystemClock::CancelAlarm(int id) {
    if (_alarms.remove(id)) {
        killTimer(id);
    }
}

void SystemClock::timerEvent(QTimerEvent* event) {
    // Qt timers repeat, so this one ends at its first event. The callback leaves the map before it
    // runs and may set or cancel alarms itself.
    killTimer(event->timerId());
    _alarms.take(event->timerId())();
}
