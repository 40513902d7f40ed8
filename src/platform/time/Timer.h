#pragma once

#include "platform/core/Action.h"
#include "platform/time/Instant.h"

/// Calls back later, until it is stopped, started anew or destroyed. The callback may do any of the three.
class Timer {
public:
    Timer() = default;
    ~Timer() { Stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void Once(TimeSpan delay, Action<> callback);
    void Every(TimeSpan interval, Action<> callback);
    void Stop();
    bool IsRunning() const { return _alarm != 0; }

private:
    void RepeatAt(TimeSpan due, TimeSpan interval, Action<> callback);

    int _alarm = 0;
};
