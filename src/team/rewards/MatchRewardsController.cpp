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
    _events.On<MatchWatchClosedEvent>([] { ServiceLocator::Find<MatchRewardsService>().Claim(&ShowClaim); });
    _events.On<TeamStatusChangedEvent>([this] {
        // An open viewer claims as it closes.
        if (const QString id = LastResultId(); std::exchange(_lastResultId, id) != id && !id.isEmpty() &&
                                               !PopupManager::Instance()->IsPopupActive<LiveMatchPopup>()) {
            ServiceLocator::Find<MatchRewardsService>().Claim(&ShowClaim);
        }
    });
}

QString MatchRewardsController::LastResultId() {
    const auto* leagues = ServiceLocator::TryFind<LeaguesService>();
    const std::optional<LastMatchResultDto> last = leagues && leagues->HasTeam() ? leagues->LastResult() : std::nullopt;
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
