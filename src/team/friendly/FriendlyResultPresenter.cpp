/*
 * Waits for the viewer of a friendly to close and then shows the outcome. ShowAfterPlayback leaves
 * a listener on the event service that holds its own copy of the report, and the matching event
 * leads to Show. Show picks the popups from injuries and power gains, and passes the report to the
 * offer detector if there is one.
 */
#include "team/friendly/FriendlyResultPresenter.h"

#include "foundation/events/EventSubscription.h"
#include "foundation/text/Isolation.h"
#include "team/friendly/FriendlyRecords.h"
#include "team/friendly/UpgradePlayersPopup.h"
#include "team/seams/IContextualOfferDetector.h"
#include "team/viewer/MatchCommentary.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/rating/MatchWatchClosedEvent.h"

namespace {

class PlaybackClosedListener : public QObject {
public:
    PlaybackClosedListener(const FriendlyWatchDto& watch, QObject* owner) : QObject(owner) {
        _events.On<MatchWatchClosedEvent>([this, watch](const MatchWatchClosedEvent& event) {
            // The event is raised for other matches too, so the listener stays until the id of its
            // own friendly comes.
            if (event.MatchId == watch.friendlyMatchId) {
                _events.Clear();
                // The handler is still running inside this object, so deletion is left to the
                // event loop.
                deleteLater();
                FriendlyResultPresenter::Show(watch);
            }
        });
    }

private:
    EventSubscription _events;
};

// Takes the list by value, so the removal leaves the report's own list whole. A gain of 0 is
// dropped, one of 0.1 stays.
QList<FriendlyPowerGainDto> CollectUpgraded(QList<FriendlyPowerGainDto> gains) {
    gains.removeIf([](const FriendlyPowerGainDto& player) { return player.gain <= 0; });
    return gains;
}

QString BuildShortScore(const FriendlyWatchDto& watch) {
    return MatchCommentary::ShortScore(watch.myGoals, watch.opponentGoals);
}

void AppendInjuries(QString& text, const QList<FriendlyInjuryDto>& injuries) {
    if (!injuries.isEmpty()) {
        text += u"\n\nمصدوم شدند:"_s;
    }
    for (const FriendlyInjuryDto& injury : injuries) {
        // Both values go into one arg call, so a "%2" inside a name isn't taken for a placeholder.
        // The isolation keeps a name's writing direction from disturbing the text around it.
        text += u"\n%1: %2 بازی"_s.arg(Isolated(injury.name), QString::number(injury.matchesOut));
    }
}

QString BuildSummary(const FriendlyWatchDto& watch) {
    QString summary = u"بازی دوستانه: "_s + BuildShortScore(watch);
    AppendInjuries(summary, watch.injuries);
    return summary;
}

} // namespace

void FriendlyResultPresenter::ShowAfterPlayback(const FriendlyWatchDto& watch) {
    // The popup stack owns it, as the viewer that it waits for ends with that stack at the latest.
    if (PopupManager* popups = PopupManager::Instance()) {
        new PlaybackClosedListener(watch, popups);
    }
}

void FriendlyResultPresenter::Show(const FriendlyWatchDto& watch) {
    const QList<FriendlyPowerGainDto> upgraded = CollectUpgraded(watch.powerGains);
    // The summary is left out only if somebody improved and nobody was injured, as the upgrade
    // popup carries the score as well. With both injuries and gains, both popups are shown.
    if (!watch.injuries.isEmpty() || upgraded.isEmpty()) {
        AlertPopup::Show(BuildSummary(watch));
    }
    if (!upgraded.isEmpty()) {
        PopupManager::Show<UpgradePlayersPopup>(upgraded, watch.myTeam.teamInstanceId, BuildShortScore(watch));
    }
    if (auto* detector = ServiceLocator::TryFind<IContextualOfferDetector>()) {
        Start(detector->OnFriendlyResultAsync(watch));
    }
}
