#pragma once

#include "foundation/events/EventSubscription.h"
#include "team/rewards/MatchRewardsService.h"

/// While the menu scene lives, claims and shows the rewards whenever the match viewer closes, and whenever the team
/// status brings a newly finished match while no viewer is open: a match pays at the end of its live window, when
/// the viewer may be long shut.
class MatchRewardsController {
public:
    MatchRewardsController();

    /// Claims what was earned while the game was closed. Only the first call claims; later ones share its result.
    SharedTask<MatchRewardsService::Result> PreparePendingAsync();

    /// Shows that claim, if it credited a match, and ends when its popup has closed. Cancelling leaves the popup open.
    Task<> ShowPreparedAsync(CancellationToken token);

private:
    void ClaimAndShow();
    /// None while the coach has no team, or his status is unknown.
    static std::optional<QString> LastResultId();

    std::optional<QString> _lastResultId = LastResultId();
    /// Shared with the callbacks, which may outlive the menu.
    std::shared_ptr<bool> _isClaiming = std::make_shared<bool>(false);
    std::optional<SharedTask<MatchRewardsService::Result>> _preparedClaim;
    EventSubscription _events;
};
