/*
 * Connects the menu to the leaderboard: it requests the page from offset 0, and the wait supplies
 * both the popup on success and the alert on failure.
 */
#include "account/leaderboards/TierLeaderboardController.h"

#include "account/leaderboards/LeaderboardService.h"
#include "account/leaderboards/TierLeaderboardPopup.h"
#include "ui/popups/Wait.h"

void TierLeaderboardController::OpenMyTierLeaderboard() {
    const Wait wait(u"در حال دریافت لیدربورد"_s);
    ServiceLocator::Find<LeaderboardService>().GetMyTierLeaderboard(wait.ThenShow<TierLeaderboardPopup>(),
                                                                    wait.OrAlert(), PageSize, 0);
}
