/*
 * Sorts the events by minute once, then moves a clock over them and answers what had happened by a
 * given minute. Tick turns frame time into whole minutes and AdvanceMinute signals them;
 * RestorePosition, StartSecondHalf and Replay change the state without a signal. Score and stats
 * are worked out from the events on each call, so they hold for minutes that were jumped over too.
 */
#include "team/viewer/MatchPlaybackEngine.h"

#include <algorithm>

namespace {

// Also guards the index: _byMinute has slots 0 to 90, and slot 0 stays empty.
bool IsPlayed(int minute) {
    return minute >= 1 && minute <= MatchPlaybackEngine::FullTimeMinute;
}

void Count(const MatchEventDto& event, MatchStats& stats) {
    if (!event.IsHomeAttack() && !event.IsAwayAttack()) {
        return;
    }
    const bool home = event.IsHomeAttack();
    const QString& type = event.eventType;
    // A goal is a shot too.
    if (type == MatchEventType::Goal || type == MatchEventType::Miss || type == MatchEventType::Chance) {
        ++(home ? stats.homeShots : stats.awayShots);
    } else if (type == MatchEventType::Corner) {
        ++(home ? stats.homeCorners : stats.awayCorners);
    } else if (type == MatchEventType::Foul) {
        ++(home ? stats.awayFouls : stats.homeFouls); // Credited to the side that was fouled.
    } else if (type == MatchEventType::YellowCard) {
        ++(home ? stats.homeYellows : stats.awayYellows);
    } else if (type == MatchEventType::RedCard) {
        ++(home ? stats.homeReds : stats.awayReds);
    }
}

} // namespace

MatchPlaybackEngine::MatchPlaybackEngine(const QList<MatchEventDto>& events) {
    for (const MatchEventDto& event : events) {
        if (IsPlayed(event.minute)) {
            _byMinute.at(event.minute).append(event);
        }
    }
}

const QList<MatchEventDto>& MatchPlaybackEngine::EventsAt(int minute) const {
    // Static, so that the returned reference outlives the call.
    static const QList<MatchEventDto> NoEvents;
    return IsPlayed(minute) ? _byMinute.at(minute) : NoEvents;
}

const MatchEventDto* MatchPlaybackEngine::EventAt(int minute) const {
    const QList<MatchEventDto>& events = EventsAt(minute);
    // Points into _byMinute, which doesn't change after the constructor, so it holds as long as
    // the engine.
    return events.isEmpty() ? nullptr : &events.first();
}

QList<MatchEventDto> MatchPlaybackEngine::EventsUntil(int minute) const {
    QList<MatchEventDto> events;
    for (int played = 1; played <= std::min(minute, FullTimeMinute); ++played) {
        events += EventsAt(played);
    }
    return events;
}

MatchResultDto MatchPlaybackEngine::ScoreAt(int minute) const {
    for (int played = std::min(minute, FullTimeMinute); played >= 1; --played) {
        if (const QList<MatchEventDto>& events = EventsAt(played); !events.isEmpty()) {
            // Events carry the running score. With events at 12 and 30, ScoreAt(29) takes the last
            // one of minute 12.
            return {events.last().homeGoals, events.last().awayGoals};
        }
    }
    return {};
}

MatchStats MatchPlaybackEngine::StatsAt(int minute) const {
    MatchStats stats;
    for (int played = 1; played <= std::min(minute, FullTimeMinute); ++played) {
        for (const MatchEventDto& event : EventsAt(played)) {
            Count(event, stats);
        }
    }
    return stats;
}

void MatchPlaybackEngine::RestorePosition(int minute, int speed, bool secondHalfStarted, bool watchedToEnd) {
    _minute = std::clamp(minute, 0, FullTimeMinute);
    _speed = speed == 2 ? 2 : 1;
    // Past minute 45 the second half must have begun, whatever was saved.
    _secondHalfStarted = _minute > HalftimeMinute || secondHalfStarted;
    // Watched to the end wins over the minute: 20 becomes 90.
    if (_minute == FullTimeMinute || watchedToEnd) {
        _minute = FullTimeMinute;
        _isFullTime = true;
    } else if (_minute == HalftimeMinute && !secondHalfStarted) {
        _isHalftime = true;
    }
}

void MatchPlaybackEngine::Tick(double dt) {
    if (!IsRunning()) {
        return;
    }
    const double interval = SecondsPerMinute / _speed;
    _tickAccumulator += dt;
    // From an empty accumulator at speed 1, a dt of 1.5 plays two minutes and leaves 0.1 for the
    // next tick. A break ends the loop at once.
    while (_tickAccumulator >= interval && !_isHalftime && !_isFullTime) {
        _tickAccumulator -= interval;
        AdvanceMinute();
    }
}

void MatchPlaybackEngine::SkipToEnd() {
    _isHalftime = false;
    _minute = FullTimeMinute;
    _secondHalfStarted = true;
    // The state is complete before the signal, since listeners read it. A second skip signals
    // nothing.
    if (!std::exchange(_isFullTime, true)) {
        emit fullTimeReached();
    }
}

void MatchPlaybackEngine::StartSecondHalf() {
    _tickAccumulator = 0;
    _secondHalfStarted = true;
    // Also ends a pause.
    _playing = true;
    _isHalftime = false;
}

void MatchPlaybackEngine::Replay() {
    _minute = 0;
    _tickAccumulator = 0;
    _playing = true;
    _isHalftime = false;
    _isFullTime = false;
    _secondHalfStarted = false;
}

void MatchPlaybackEngine::AdvanceMinute() {
    ++_minute;
    emit minuteAdvanced(EventAt(_minute));
    for (const MatchEventDto& event : EventsAt(_minute)) {
        emit eventOccurred(event);
        if (event.eventType == MatchEventType::Goal) {
            emit goalScored(event);
        }
    }
    if (_minute == HalftimeMinute && !_secondHalfStarted) {
        // Set before the signal, so that listeners already find the clock waiting.
        _isHalftime = true;
        emit halftimeReached();
    }
    if (_minute >= FullTimeMinute) {
        _isFullTime = true;
        emit fullTimeReached();
    }
}
