#include "platform/time/Timer.h"

#include "platform/core/Log.h"
#include "platform/time/Clock.h"

void Timer::Once(TimeSpan delay, Action<> callback) {
    Stop();
    _alarm = Clock::Instance()->SetAlarm(delay, [this, callback = std::move(callback)] {
        _alarm = 0;
        Log::Isolate(callback);
    });
}

void Timer::Every(TimeSpan interval, Action<> callback) {
    RepeatAt(Clock::Monotonic() + interval, interval, std::move(callback));
}

void Timer::Stop() {
    if (IsRunning()) {
        Clock::Instance()->CancelAlarm(std::exchange(_alarm, 0));
    }
}

// Keeps to the beat, so that a countdown doesn't drift, but never catches up on beats that were missed.
void Timer::RepeatAt(TimeSpan due, TimeSpan interval, Action<> callback) {
    Once(due - Clock::Monotonic(), [this, due, interval, callback = std::move(callback)] {
        const auto missed = (Clock::Monotonic() - due) / interval;
        RepeatAt(due + (missed + 1) * interval, interval, callback);
        callback();
    });
}
