#include "ui/menu/Countdown.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/time/Clock.h"
#include "ui/menu/Page.h"

Countdown::Countdown(const Page* page) : _page(page), _hasPage(page != nullptr) {
    if (page) {
        connect(page, &Page::shownChanged, this, &Countdown::Follow);
    }
    if (const Application* application = Application::Instance()) {
        connect(application, &Application::backgroundChanged, this, &Countdown::Follow);
    }
}

void Countdown::Every(TimeSpan interval, Action<> callback) {
    _interval = interval;
    _callback = std::move(callback);
    _due = Clock::Monotonic() + interval;
    _timer.Stop();
    Follow();
}

void Countdown::Stop() {
    _callback = {};
    _timer.Stop();
}

bool Countdown::IsShown() const {
    const Application* application = Application::Instance();
    return !(application && application->IsInBackground()) && (!_hasPage || (_page && _page->IsShown()));
}

void Countdown::Follow() {
    if (!IsRunning() || !IsShown()) {
        _timer.Stop();
    } else if (!_timer.IsRunning()) {
        const TimeSpan now = Clock::Monotonic();
        if (now >= _due) {
            Beat();
        } else {
            _timer.Once(_due - now, [this] { Beat(); });
        }
    }
}

// Keeps to the beat, so that a countdown doesn't drift, and calls back once for all the beats that it missed.
void Countdown::Beat() {
    const TimeSpan now = Clock::Monotonic();
    _due += ((now - _due) / _interval + 1) * _interval;
    _timer.Once(_due - now, [this] { Beat(); });
    // A copy, since the callback may stop this countdown or destroy it.
    const Action<> callback = _callback;
    Log::Isolate(callback);
}
