#include "team/rewards/MatchRewardsController.h"

#include "team/rewards/MatchRewardsPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/rating/MatchWatchClosedEvent.h"

namespace {

using Result = MatchRewardsService::Result;

Task<Result> NoClaim() {
    co_return std::nullopt;
}

/// Null when there is nothing to show.
Popup* ShowClaim(const Result& claim) {
    return claim && !claim->claims.isEmpty() ? PopupManager::Show<MatchRewardsPopup>(*claim) : nullptr;
}

} // namespace

MatchRewardsController::MatchRewardsController() {
    _events.On<MatchWatchClosedEvent>([] {
        if (auto* rewards = ServiceLocator::TryFind<MatchRewardsService>()) {
            rewards->Claim(&ShowClaim);
        }
    });
}

SharedTask<Result> MatchRewardsController::PreparePendingAsync() {
    if (!_preparedClaim) {
        auto* rewards = ServiceLocator::TryFind<MatchRewardsService>();
        _preparedClaim = rewards ? rewards->ClaimAsync() : SharedTask<Result>(NoClaim());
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
