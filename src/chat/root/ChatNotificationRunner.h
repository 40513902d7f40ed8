#pragma once

#include "chat/root/ChatNotificationState.h"
#include "platform/core/Action.h"
#include "platform/time/Timer.h"

#include <QObject>

/// Tells the server, for one chat session, whether the coach is looking: at once, then every 20 seconds while the
/// game is in the foreground and its window has the focus, and at each change of either. It also notices when another
/// player is stored, and then ends the session through `playerChanged`; while the same one is, it calls `eachTick` at
/// each look.
class ChatNotificationRunner final : public QObject {
public:
    ChatNotificationRunner(std::shared_ptr<ChatNotificationState> state, QString playerId, Action<> playerChanged,
                           Action<> eachTick);

    /// The player stored when the session began.
    const QString& PlayerId() const { return _playerId; }

private:
    void Tick();
    void SetForeground();

    std::shared_ptr<ChatNotificationState> _state;
    QString _playerId;
    Action<> _playerChanged;
    Action<> _eachTick;
    TimeSpan _nextHeartbeat{};
    bool _paused = false;
    bool _unfocused = false;
    Timer _ticks;
};
