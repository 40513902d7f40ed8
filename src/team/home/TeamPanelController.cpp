/*
 * Runs the team panel from one TeamInstanceAssignment: Setup stores it, and the match, time and
 * last result shown are derived from that copy. SetupTime rearms its own timer until the countdown
 * runs out, then tells _kickOff, whose callback requests a new status; a closed match viewer
 * requests one too. BeforeReload stops the clock and invalidates the matches ahead of the request,
 * and OnReloaded calls Setup again after it. The friendly offer arrives separately, from its own
 * request.
 */
#include "team/home/TeamPanelController.h"

#include "foundation/events/Events.h"
#include "foundation/images/IconRetrieverService.h"
#include "foundation/notifications/MatchReminderScheduler.h"
#include "foundation/text/Isolation.h"
#include "team/fixtures/MatchListPopup.h"
#include "team/fixtures/MatchesService.h"
#include "team/friendly/FriendlyMatchLauncher.h"
#include "team/friendly/FriendlyMatchService.h"
#include "team/friendly/FriendlyPriceFormatter.h"
#include "team/home/MatchCountdown.h"
#include "team/leagues/LeaguesService.h"
#include "team/management/TeamManagementEvents.h"
#include "team/standings/LeagueLeaderboardPopup.h"
#include "team/standings/LeagueResultPopup.h"
#include "team/viewer/LiveMatchLauncher.h"
#include "team/viewer/MatchCommentary.h"
#include "team/viewer/MatchPlaybackState.h"
#include "ui/popups/Wait.h"
#include "ui/rating/MatchWatchClosedEvent.h"

namespace {

constexpr TimeSpan Tick = 1s;

// Empty text hides the strip: with no last result, after a dismissal, or once the match was
// watched to the end.
QString StripText(const std::optional<LastMatchResultDto>& result) {
    if (!result || MatchPlaybackState::IsStripDismissed(result->matchId) ||
        MatchPlaybackState::HasWatchedToEnd(result->matchId)) {
        return {};
    }
    return u"بازی قبل مقابل %1: %2"_s.arg(Isolated(result->opponentName),
                                          MatchCommentary::ShortScore(result->myGoals, result->opponentGoals));
}

} // namespace

TeamPanelController::TeamPanelController() {
    // The profile name is read afresh whenever a side is read, so the changed signal is enough to
    // show the new one.
    _events.On<DisplayNameChangedEvent>([this] { emit changed(); });
    _events.On<MatchWatchClosedEvent>([this] { RefreshFromServer(); });
    // Rearms a running countdown at the pace for the new visibility. A stopped clock is left
    // alone, so coming into view doesn't set off a finished countdown again.
    connect(this, &TeamPanelController::seenChanged, this, [this] {
        if (_clock.IsRunning()) {
            SetupTime();
        }
    });
}

void TeamPanelController::Setup(const TeamInstanceAssignment& team) {
    _team = team;
    // SetupTime returns early without a next match, so an old timer has to be stopped here. A
    // waiting retry goes too, as a status has just arrived.
    _clock.Stop();
    _reload.CancelRetry();
    SetupTime();
    if (team.nextMatch) {
        MatchReminderScheduler::Schedule(*team.nextMatch);
    } else {
        MatchReminderScheduler::Clear();
    }
    _lastResultLabel = StripText(team.lastResult);
    SetupFriendlyButton();
    emit changed();
}

void TeamPanelController::OnWatchLiveClicked() {
    if (_team.nextMatch) {
        LiveMatchLauncher::Watch(_team.nextMatch->matchId);
    }
}

void TeamPanelController::OnLastResultWatchClicked() {
    if (_team.lastResult) {
        LiveMatchLauncher::Watch(_team.lastResult->matchId);
    }
}

void TeamPanelController::OnLastResultDismissClicked() {
    if (_team.lastResult) {
        // Stored by match id, so StripText keeps the strip hidden when Setup runs again.
        MatchPlaybackState::DismissStrip(_team.lastResult->matchId);
    }
    _lastResultLabel.clear();
    emit changed();
}

void TeamPanelController::OnFriendlyMatchClicked() {
    FriendlyMatchLauncher::Start(_team.teamInstanceId);
}

void TeamPanelController::OpenLeagueLeaderboard() {
    const Wait wait(Wait::FetchingText);
    ServiceLocator::Find<LeaguesService>().GetLeagueLeaderboard(
        _team.teamInstanceId, wait.ThenShow<LeagueLeaderboardPopup>(), wait.OrAlert());
}

void TeamPanelController::OpenLeagueCalender() {
    PopupManager::Show<MatchListPopup>();
}

void TeamPanelController::FinishLeague() {
    const Wait wait(Wait::FetchingText);
    ServiceLocator::Find<LeaguesService>().GetLeagueResult(_team.teamInstanceId, wait.ThenShow<LeagueResultPopup>(),
                                                           wait.OrAlert());
}

// For an away match isHome is false, so the home side gets the opponent and the other side the
// coach's own team.
MatchupSide TeamPanelController::Side(bool isHomeSide) const {
    if (!_team.nextMatch) {
        return {};
    }
    const NextMatchSummary& match = *_team.nextMatch;
    return match.isHome == isHomeSide ? NextMatchSide::Player(match, _team.teamName, _team.teamLogoUrl)
                                      : NextMatchSide::Opponent(match);
}

// Before kick-off, zero left has not run out yet, so the long wait adds a Tick to wake up past the
// end: with 90s left, an unseen panel wakes after 91s.
void TeamPanelController::SetupTime() {
    if (!_team.nextMatch) {
        return;
    }
    const MatchCountdown countdown = MatchCountdown::Of(*_team.nextMatch);
    // exchange returns the old text and the comparison reads the field with the new one in it, so
    // the signal goes out only when the text differs.
    if (std::exchange(_timeRemainToMatch, countdown.Text()) != _timeRemainToMatch) {
        emit timeChanged();
    }
    if (countdown.HasRunOut()) {
        _kickOff.RanOut();
    } else {
        _kickOff.Runs();
        // Out of sight, only the end of the countdown is worth waking up for.
        _clock.Once(_isSeen ? Tick : countdown.left + Tick, [this] { SetupTime(); });
    }
}

void TeamPanelController::SetupFriendlyButton() {
    if (!MayPlayFriendly()) {
        HideFriendlyButton();
        return;
    }
    // The button keeps its former state until the answer comes; a failure hides it.
    ServiceLocator::Find<FriendlyMatchService>().GetStatus(
        _team.teamInstanceId, WhileAlive(this, [this](const FriendlyStatusDto& status) { ShowFriendlyStatus(status); }),
        WhileAlive(this, [this](const ApiFailure&) { HideFriendlyButton(); }), true);
}

void TeamPanelController::ShowFriendlyStatus(const FriendlyStatusDto& status) {
    // The league match may have gone live since the status was asked for.
    _offersFriendly = !status.IsDisabled() && MayPlayFriendly();
    _friendlyMatchCost = FriendlyPriceFormatter::Format(status.price, status.currencyCode);
    _friendlyMatchCostIcon = IconRetrieverService::IconOf(status.currencyCode);
    emit changed();
}

void TeamPanelController::HideFriendlyButton() {
    _offersFriendly = false;
    emit changed();
}

void TeamPanelController::BeforeReload() {
    // Keeps the old countdown from acting while the new status is on its way.
    _clock.Stop();
    ServiceLocator::Find<MatchesService>().InvalidateMatches();
    ServiceLocator::Find<EventService>().PropagateEvent(TeamManagementChangedEvent(), this);
}

// Without a team the panel keeps its last contents, and the clock stays as BeforeReload left it.
void TeamPanelController::OnReloaded() {
    if (const auto& leagues = ServiceLocator::Find<LeaguesService>(); leagues.HasTeam()) {
        Setup(leagues.Assignment());
    }
}
