/*
 * Fills the league table and opens the full line of a clicked team.
 */
#include "team/standings/LeagueLeaderboardPopup.h"

#include "team/standings/LeaderboardDetailPopup.h"
#include "ui/popups/PopupManager.h"

void LeagueLeaderboardPopup::Setup(const QString& leagueName, const QList<LeaderboardItemDto>& entries) {
    _title = leagueName;
    // The rows carry just a part of each entry, so the entries are kept whole for the detail
    // popup.
    _entries = entries;
    for (const LeaderboardItemDto& entry : entries) {
        _rows.Append({
            .rank = entry.position,
            .teamName = entry.teamName,
            .teamLogoUrl = entry.teamLogoUrl,
            .score = entry.points,
            .playedGames = entry.playedMatches,
            .isPlayerTeam = entry.isPlayerTeam,
        });
    }
    emit changed();
}

void LeagueLeaderboardPopup::OnClickOnLeaderboardItem(int index) {
    // An index outside the list gives a default item instead of reading past the end.
    PopupManager::Show<LeaderboardDetailPopup>(_entries.value(index));
}
