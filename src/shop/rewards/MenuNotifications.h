#pragma once

#include "platform/time/Timer.h"

/// The menu's one look at the shop's free rewards, a moment after it starts: it sets the shop's badge. Later checks
/// follow a claim or a spin, not the clock.
class MenuNotifications {
public:
    static constexpr TimeSpan InitialDelay = 2s;

    MenuNotifications();

private:
    Timer _delay;
};
