#pragma once

#include "platform/core/Action.h"
#include "platform/time/Timer.h"

#include <QObject>

/// Reads the team status into the LeaguesService, one request at a time, and again after each failure.
class TeamStatusReload : public QObject {
public:
    /// `onStatus` runs before the other screens hear of the new status.
    explicit TeamStatusReload(Action<> onStatus, Action<> beforeRequest = {});

    static constexpr TimeSpan RetryDelay = 5s;

    void Request();
    void CancelRetry() { _retry.Stop(); }

private:
    void OnFailure(const QString& message);

    Action<> _onStatus;
    Action<> _beforeRequest;
    Timer _retry;
    bool _refreshRequested = false;
};
