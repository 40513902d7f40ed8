#include "team/rewards/MatchRewardsController.h"

#include "team/rewards/MatchRewardsPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/rating/MatchWatchClosedEvent.h"

namespace {

using Result = MatchRewardsService::Result;

/// Null when there is nothing to show.
Popup* ShowClaim(const Result& claim) {
    return claim && !claim->claims.isEmpty() ? PopupManager::Show<MatchRewardsPopup>(*claim) : nullptr;
}

} // namespace

MatchRewardsController::MatchRewardsController() {
    _events.On<MatchWatchClosedEvent>([] { ServiceLocator::Find<MatchRewardsService>().Claim(&ShowClaim); });
}

SharedTask<Result> MatchRewardsController::PreparePendingAsync() {
    if (!_preparedClaim) {
        _preparedClaim = ServiceLocator::Find<MatchRewardsService>().ClaimAsync();
    }
    return *_preparedClaim;
}

Task<> MatchRewardsController::ShowPreparedAsync(CancellationToken token) {
    if (Popup* popup = ShowClaim(co_await PreparePendingAsync().Wait(token))) {
        const Completion<> closed;
        popup->OnClosed([closed] { closed.Complete(); });
        co_await closed.Wait(token);
    }
}
