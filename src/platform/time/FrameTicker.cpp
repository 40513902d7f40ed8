/*
 * Runs one repeating timer while a step is set and the app is in the foreground. Start, Stop and
 * every background change end in UpdateTimer, which weighs both conditions.
 */
#include "platform/time/FrameTicker.h"

#include "platform/device/Application.h"
#include "platform/time/Clock.h"

namespace {

constexpr TimeSpan FrameInterval = FromSeconds(1.0 / 60);
constexpr TimeSpan LongestFrame = FromSeconds(1.0 / 3);

} // namespace

FrameTicker::FrameTicker() {
    connect(Application::Instance(), &Application::backgroundChanged, this, &FrameTicker::UpdateTimer);
}

void FrameTicker::Start(Action<double> step) {
    _step = std::move(step);
    UpdateTimer();
}

void FrameTicker::Stop() {
    Start({});
}

void FrameTicker::UpdateTimer() {
    if (!IsRunning() || Application::Instance()->IsInBackground()) {
        _timer.Stop();
    } else if (!_timer.IsRunning()) {
        // Set afresh on each start of the timer, so time spent stopped or in the background
        // doesn't count as a frame.
        _previousFrame = Clock::Monotonic();
        _timer.Every(FrameInterval, [this] { Tick(); });
    }
}

void FrameTicker::Tick() {
    const TimeSpan now = Clock::Monotonic();
    const TimeSpan elapsed = now - std::exchange(_previousFrame, now);
    const Action<double> step = _step; // The step may stop or replace itself.
    step(TotalSeconds(std::min(elapsed, LongestFrame)));
}
