#pragma once

#include "platform/core/Action.h"
#include "platform/time/Timer.h"

/// Reloads what a countdown shows once the countdown has run out. While the fresh answers still show it run out (a
/// late server, a clock ahead), each further reload waits a pause first, as after a failure, rather than asking in
/// a loop.
class CountdownReload {
public:
    CountdownReload(TimeSpan pause, Action<> reload) : _pause(pause), _reload(std::move(reload)) {}

    /// The countdown reads zero: reload now, or after the pause if the last reload read zero too.
    void RanOut();
    /// The countdown has time left again, so its next end reloads at once.
    void Runs();

private:
    TimeSpan _pause;
    Action<> _reload;
    Timer _wait;
    bool _hasReloaded = false;
};
