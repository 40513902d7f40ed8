/*
 * Claims match rewards and shows them in a popup, along two paths. Events lead to ClaimAndShow,
 * where a flag shared with the callbacks lets one claim run at a time. The prepared path starts a
 * claim once, keeps its task and shows the result when asked. Both end in ShowClaim, which opens
 * no popup for a missing or empty claim.
 */
#include "team/rewards/MatchRewardsController.h"

#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "team/rewards/MatchRewardsPopup.h"
#include "team/viewer/LiveMatchPopup.h"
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
    _events.On<MatchWatchClosedEvent>([this] { ClaimAndShow(); });
    _events.On<TeamStatusChangedEvent>([this] {
        // Start-up and sign-in claim for themselves; an open viewer claims as it closes.
        const std::optional<QString> id = LastResultId();
        // The new id is stored even when no claim follows, so each change is judged once. With no
        // viewer open, "m1" to "m2" claims and so does an empty id to "m2", but an unknown status
        // to "m2" does not.
        const std::optional<QString> previous = std::exchange(_lastResultId, id);
        if (previous && id && previous != id && !id->isEmpty() &&
            !PopupManager::Instance()->IsPopupActive<LiveMatchPopup>()) {
            ClaimAndShow();
        }
    });
}

// A second call while a claim is under way would share its answer, and show it twice.
void MatchRewardsController::ClaimAndShow() {
    if (std::exchange(*_isClaiming, true)) {
        return;
    }
    const auto done = [isClaiming = _isClaiming] { *isClaiming = false; };
    ServiceLocator::Find<MatchRewardsService>().Claim(
        [done](const Result& claim) {
            // Both outcomes clear the flag, since one left set would turn away every later claim.
            done();
            ShowClaim(claim);
        },
        [done](const ApiFailure& /*logged by the service*/) { done(); });
}

std::optional<QString> MatchRewardsController::LastResultId() {
    const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
    if (!leagues || !leagues->HasTeam()) {
        return std::nullopt;
    }
    const std::optional<LastMatchResultDto> last = leagues->LastResult();
    // A team without a result gives an empty id, not none, so its first finished match still
    // counts as a change.
    return last ? last->matchId : QString();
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
