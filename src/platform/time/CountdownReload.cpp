/*
 * RanOut does nothing while a paused reload is already waiting, and Runs cancels that reload.
 */
#include "platform/time/CountdownReload.h"

void CountdownReload::RanOut() {
    if (!std::exchange(_hasReloaded, true)) {
        _reload();
    } else if (!_wait.IsRunning()) {
        _wait.Once(_pause, _reload);
    }
}

void CountdownReload::Runs() {
    _hasReloaded = false;
    _wait.Stop();
}
