#pragma once

#include "account/leaderboards/TierLeaderboardRecords.h"
#include "foundation/http/Api.h"

/// The leaderboards of the cup tiers, a page at a time. It keeps nothing. An answer of null reaches the callback as
/// none.
class LeaderboardService final : public IService {
public:
    void GetMyTierLeaderboard(Callback<std::optional<TierLeaderboardDto>> callback, FailureCallback onFailure,
                              int limit, int offset);
};
