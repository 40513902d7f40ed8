#pragma once

#include "team/viewer/MatchStats.h"
#include "team/viewer/MatchWatchDto.h"

#include <QObject>

#include <array>

/// The minute clock over a report's events. It starts out playing, and waits at half time to be sent on.
class MatchPlaybackEngine : public QObject {
    Q_OBJECT

public:
    static constexpr int HalftimeMinute = 45;
    static constexpr int FullTimeMinute = 90;
    static constexpr double SecondsPerMinute = 0.7;

    /// Events outside minutes 1 to 90 are dropped.
    explicit MatchPlaybackEngine(const QList<MatchEventDto>& events);

    int Minute() const { return _minute; }
    int Speed() const { return _speed; }
    bool Playing() const { return _playing; }
    bool IsHalftime() const { return _isHalftime; }
    bool IsFullTime() const { return _isFullTime; }
    bool SecondHalfStarted() const { return _secondHalfStarted; }

    /// Whether a tick moves the clock.
    bool IsRunning() const { return _playing && !_isHalftime && !_isFullTime; }

    const QList<MatchEventDto>& EventsAt(int minute) const;
    /// The minute's first event, or null.
    const MatchEventDto* EventAt(int minute) const;
    /// The events of all minutes up to and including that one, in order.
    QList<MatchEventDto> EventsUntil(int minute) const;

    MatchResultDto ScoreAt(int minute) const;
    MatchResultDto FinalScore() const { return ScoreAt(FullTimeMinute); }
    MatchStats StatsAt(int minute) const;

    /// Signals nothing.
    void RestorePosition(int minute, int speed, bool secondHalfStarted, bool watchedToEnd);
    void Tick(double dt);
    void SetPlaying(bool playing) { _playing = playing; }
    void ToggleSpeed() { _speed = _speed == 1 ? 2 : 1; }
    /// The skipped events are not signalled.
    void SkipToEnd();
    void StartSecondHalf();
    void Replay();

signals:
    /// With the minute's first event, or null.
    void minuteAdvanced(const MatchEventDto* event);
    void eventOccurred(const MatchEventDto& event);
    void goalScored(const MatchEventDto& event);
    void halftimeReached();
    void fullTimeReached();

private:
    void AdvanceMinute();

    std::array<QList<MatchEventDto>, FullTimeMinute + 1> _byMinute;
    double _tickAccumulator = 0;
    int _minute = 0;
    int _speed = 1;
    bool _playing = true;
    bool _isHalftime = false;
    bool _isFullTime = false;
    bool _secondHalfStarted = false;
};
