/*
 * Lists the teams of one league instance and opens the contract offer of the one chosen. Setup
 * keeps the league, because OpenContract later needs its id and its team records.
 */
#include "team/contracts/TeamListPopup.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/images/IconRetrieverService.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CurrencyFormatter.h"
#include "team/contracts/TeamDetailPopup.h"
#include "team/leagues/LeaguesService.h"
#include "ui/popups/Wait.h"

void TeamListPopup::Setup(const LeagueInstanceDto& league) {
    _league = league;
    Analytics::Track(AnalyticsEvents::TeamListView(league.leagueId, static_cast<int>(league.teams.size())));
    // The fee currency is read once, so all rows of the list share the same currency and icon.
    const QString currency = DataManager::Get<NewLeagueFeeCurrency>();
    for (const TeamDto& team : league.teams) {
        if (!team.isOccupied && _firstFreeIndex < 0) {
            // Taken before the append, so it is this team's own row: occupied, occupied, free
            // gives 2.
            _firstFreeIndex = _teams.Count();
        }
        _teams.Append({
            .teamId = team.teamId,
            .name = team.name,
            .logoUrl = team.logoUrl,
            .isOccupied = team.isOccupied,
            .fee = CurrencyFormatter::FormatAmount(team.occupiedFee, currency),
            .feeIcon = IconRetrieverService::IconOf(currency),
        });
    }
    emit changed();
}

void TeamListPopup::OpenContract(const QString& teamId) {
    const auto found = std::ranges::find(_league.teams, teamId, &TeamDto::teamId);
    // An unknown id falls back to an empty team, which affects only the tracked values; the
    // preview is still requested with the id given.
    const TeamDto team = found != _league.teams.end() ? *found : TeamDto();
    Analytics::Track(AnalyticsEvents::TeamSelect(teamId, team.starCount, team.power));

    const Wait wait;
    ServiceLocator::Find<LeaguesService>().GetContractPreview(_league.leagueId, teamId,
                                                              wait.ThenShow<TeamDetailPopup>(), wait.OrAlert());
}
