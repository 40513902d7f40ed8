#pragma once

#include "ui/menu/ITierLeaderboards.h"

/// Opens a tier's leaderboard from the menu: its first page, under a wait, or the server's refusal in an alert.
class TierLeaderboardController final : public ITierLeaderboards {
public:
    /// Only the first page is ever shown.
    static constexpr int PageSize = 50;

    void OpenMyTierLeaderboard() override;
};
