/*
 * Requests one page of the player's tier leaderboard; limit 50 with offset 50 asks for the second
 * page of fifty.
 */
#include "account/leaderboards/LeaderboardService.h"

void LeaderboardService::GetMyTierLeaderboard(Callback<std::optional<TierLeaderboardDto>> callback,
                                              FailureCallback onFailure, int limit, int offset) {
    Api::Get(u"/api/v1/player/tier-leaderboard?limit=%1&offset=%2"_s.arg(limit).arg(offset),
             u"خطا در دریافت لیدربورد"_s, std::move(callback), std::move(onFailure));
}
