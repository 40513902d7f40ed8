/*
 * Keeps the chat state told whether the app is in the foreground, which takes both not being in
 * the background and having the focus. Changes are passed on at once, ticks repeat a lasting
 * foreground as a heartbeat, and quitting reports false. Each tick checks for a change of player
 * first, and on one does nothing but run the callback.
 */
#include "chat/root/ChatNotificationRunner.h"

#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "platform/device/Application.h"
#include "platform/time/Clock.h"

#include <QCoreApplication>

namespace {

constexpr TimeSpan HeartbeatInterval = 20s;
/// Stands in for every frame: a change of player is noticed within it, and a heartbeat is due to it.
constexpr TimeSpan TickInterval = 1s;

} // namespace

ChatNotificationRunner::ChatNotificationRunner(std::shared_ptr<ChatNotificationState> state, QString playerId,
                                               Action<> playerChanged, Action<> eachTick)
    : _state(std::move(state)),
      _playerId(std::move(playerId)),
      _playerChanged(std::move(playerChanged)),
      _eachTick(std::move(eachTick)) {
    Application* application = Application::Instance();
    // Read here because the signals below tell only of later changes.
    _paused = application->IsInBackground();
    _unfocused = !application->IsFocused();
    connect(application, &Application::backgroundChanged, this, [this](bool isInBackground) {
        _paused = isInBackground;
        SetForeground();
    });
    connect(application, &Application::focusChanged, this, [this](bool isFocused) {
        _unfocused = !isFocused;
        SetForeground();
    });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { _state->SetForegroundAsync(false); });
    _ticks.Every(TickInterval, [this] { Tick(); });
    Tick();
}

void ChatNotificationRunner::Tick() {
    if (DataManager::Get<::PlayerId>() != _playerId) {
        // Ends the session, and this runner with it.
        const Action<> playerChanged = _playerChanged;
        // Run from a local copy, as the runner's own member may be destroyed during the call;
        // nothing of the runner is touched afterwards.
        playerChanged();
        return;
    }
    const TimeSpan now = Clock::Monotonic();
    if (!_paused && !_unfocused && now >= _nextHeartbeat) {
        // Counted from now, so a late tick brings one heartbeat and no burst to catch up.
        _nextHeartbeat = now + HeartbeatInterval;
        _state->SetForegroundAsync(true);
    }
    _eachTick();
}

void ChatNotificationRunner::SetForeground() {
    const bool foreground = !_paused && !_unfocused;
    // This report counts as a heartbeat, so the next is a full interval away.
    _nextHeartbeat = Clock::Monotonic() + HeartbeatInterval;
    _state->SetForegroundAsync(foreground);
    if (foreground) {
        Start(_state->RefreshUnreadAsync());
    }
}
