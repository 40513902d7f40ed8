#pragma once

#include "platform/time/Timer.h"

#include <QObject>

/// Per-frame work, for only as long as there is some. It rests while the game is in the background.
class FrameTicker : public QObject {
public:
    FrameTicker();

    /// `step` receives the seconds since the previous frame, capped so that a stall doesn't become a leap.
    void Start(Action<double> step);
    void Stop();
    bool IsRunning() const { return static_cast<bool>(_step); }

private:
    void UpdateTimer();
    void Tick();

    Action<double> _step;
    TimeSpan _previousFrame{};
    Timer _timer;
};
