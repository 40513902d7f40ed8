/*
 * Lists the leagues and leads from a chosen one to its teams. Setup requests the leagues,
 * ShowLeagues turns the answer into rows, and a click on an active row fetches that league's
 * instance and opens TeamListPopup with it. If the list cannot be loaded, the popup closes through
 * the alert's callback.
 */
#include "team/contracts/LeaguesListPopup.h"

#include "foundation/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "team/contracts/TeamListPopup.h"
#include "team/leagues/LeaguesService.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Wait.h"

void LeaguesListPopup::OpenFromPlayButton() {
    Log::Info(u"Play button clicked"_s);
    Analytics::Track(AnalyticsEvents::OnboardingClickStart());
    PopupManager::Show<LeaguesListPopup>();
}

void LeaguesListPopup::Setup() {
    Log::Info(u"Setup LeaguesListPopup"_s);
    const Wait wait(Wait::FetchingText);
    const auto close = WhileAlive(this, [this] { Close(); });
    ServiceLocator::Find<LeaguesService>().GetLeagues(
        wait.Then(this, [this](const QList<LeagueDto>& leagues) { ShowLeagues(leagues); }),
        wait.Then([close](const ApiFailure& failure) { AlertPopup::Show(failure.message, close); }));
}

void LeaguesListPopup::OnClickOnLeagueButton(int index) {
    // value() gives a default row for an index out of range; its isActive is false, so such a
    // click opens nothing.
    const LeagueItemUI league = _leagues.Rows().value(index);
    Log::Info(u"League %1 Clicked"_s.arg(league.name));
    if (league.isActive) {
        OnSelectLeague(league.leagueId);
    }
}

// Taken by value because the sort reorders it. Rows are appended and the first active index is
// never reset, so this is meant to run once per popup.
void LeaguesListPopup::ShowLeagues(QList<LeagueDto> leagues) {
    Analytics::Track(AnalyticsEvents::LeagueListView(static_cast<int>(leagues.size())));
    std::ranges::stable_sort(leagues, {}, &LeagueDto::index);
    for (const LeagueDto& league : leagues) {
        if (league.isActive && _firstActiveIndex < 0) {
            // Count() before the append is the index this league is about to get: with inactive,
            // active, active the result is 1.
            _firstActiveIndex = _leagues.Count();
        }
        Log::Info(u"Loading league Logo "_s + league.logoUrl);
        _leagues.Append({league.id, league.name, league.logoUrl, league.isActive});
    }
    _isEmpty = leagues.isEmpty();
    emit changed();
}

void LeaguesListPopup::OnSelectLeague(const QString& leagueId) {
    Analytics::Track(AnalyticsEvents::LeagueSelect(leagueId));
    const Wait wait(Wait::FetchingText);
    ServiceLocator::Find<LeaguesService>().GetLeagueInstance(leagueId, wait.ThenShow<TeamListPopup>(), wait.OrAlert());
}
