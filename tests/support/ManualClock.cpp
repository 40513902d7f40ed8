/*
 * Keeps alarms in a map sorted by due time and then by id, and moves time only in Advance(), which
 * rings what falls due on the way.
 */
#include "support/ManualClock.h"

void ManualClock::Advance(TimeSpan span) {
    const TimeSpan end = _elapsed + span;
    while (!_alarmsByDueAndId.empty() && _alarmsByDueAndId.begin()->first.first <= end) {
        // The alarm leaves the map before it rings, so its callback may set or cancel others. The
        // loop then looks at the front again: if an alarm at 1 s sets another for 1 s later, an
        // advance of 3 s rings both, at 1 s and 2 s.
        const auto alarm = _alarmsByDueAndId.extract(_alarmsByDueAndId.begin());
        _elapsed = alarm.key().first;
        alarm.mapped()();
    }
    _elapsed = end;
}

int ManualClock::SetAlarm(TimeSpan delay, std::function<void()> ring) {
    // A negative delay counts as zero. Ids grow, so alarms due at the same moment ring in the
    // order they were set.
    _alarmsByDueAndId.emplace(std::pair(_elapsed + std::max(delay, TimeSpan()), ++_lastAlarm), std::move(ring));
    return _lastAlarm;
}

void ManualClock::CancelAlarm(int id) {
    std::erase_if(_alarmsByDueAndId, [id](const auto& alarm) { return alarm.first.second == id; });
}
