/*
 * Shows a season's result and lets the coach acknowledge it. The button sends one request; on
 * success a sound and an alert follow, and closing up the season waits for that alert's callback.
 * A failure frees the button for another try.
 */
#include "team/standings/LeagueResultPopup.h"

#include "team/contracts/ContractGoal.h"
#include "team/leagues/LeagueEvents.h"
#include "team/leagues/LeaguesService.h"
#include "team/standings/LeagueLeaderboardPopup.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"

namespace {

const QString LeagueFinishSfxId = u"leaguefinish"_s;

// Takes a QPointer because the popup may have gone before the answer or the alert's callback
// arrives.
void OnAcknowledged(const QPointer<LeagueResultPopup>& sender) {
    AudioManager::Instance()->PlaySfx(LeagueFinishSfxId);
    AlertPopup::Show(
        u"این لیگ تموم شد. می‌تونی با زدن روی دکمه شروع با یه تیم جدید قرارداد ببندی و یه فصل جدید رو شروع کنی!"_s,
        [sender] {
            // The popups are closed before the event is sent, so its listeners start without them.
            // The sender may be null by then.
            PopupManager::Instance()->CloseAllPopups();
            ServiceLocator::Find<EventService>().PropagateEvent(LeagueFinishedEvent(), sender.data());
        });
}

} // namespace

void LeagueResultPopup::Setup(const LeagueResultDto& leagueResultDto) {
    _leagueResultDto = leagueResultDto;
    emit changed();
}

QString LeagueResultPopup::GoalTitle() const {
    // Without goals this is a default goal, so HasGoal tells whether the title means anything.
    const LeagueGoalResultDto goal = _leagueResultDto.goals.value(0);
    return ContractGoal{goal.goalType, goal.targetRank}.Text();
}

void LeagueResultPopup::OnClickOnLeaderboard() {
    PopupManager::Show<LeagueLeaderboardPopup>(ServiceLocator::Find<LeaguesService>().LeagueName(),
                                               _leagueResultDto.leaderboard);
}

// No wait popup covers the button, and a second request would be refused on top of the first one's success.
void LeagueResultPopup::OnFinishLeagueButtonClicked() {
    // Sets the flag and reads its old value in one step: the first click gets false and goes on,
    // the next gets true and stops.
    if (std::exchange(_acknowledgementSent, true)) {
        return;
    }
    const QPointer self(this);
    ServiceLocator::Find<LeaguesService>().AcknowledgeSeasonResult(
        _leagueResultDto.teamInstanceId, [self](const auto&) { OnAcknowledged(self); },
        [self](const ApiFailure& failure) {
            // The popup may be gone, but the alert below is shown either way.
            if (self) {
                self->_acknowledgementSent = false;
            }
            AlertPopup::Show(failure.message);
        });
}
