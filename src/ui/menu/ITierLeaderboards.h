#pragma once

#include "foundation/services/ServiceLocator.h"

/// What the menu header's cups open. While none is registered, they open nothing.
class ITierLeaderboards : public IService {
public:
    /// The leaderboard of the signed-in player's own cup tier.
    virtual void OpenMyTierLeaderboard() = 0;
};
