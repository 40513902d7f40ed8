/*
 * Turns a leaderboard entry from the server into the texts and flags that a row shows.
 */
#include "account/leaderboards/TierLeaderboardItem.h"

// Ranks 1 to 3 become medals 0 to 2, Gold to Bronze; rank 0 or 4 is Plain. An empty player id
// makes the row one that can't open a profile.
TierLeaderboardItem TierLeaderboardItem::Of(const TierLeaderboardEntryDto& entry) {
    // The name decides: without one, a logo that was sent is dropped too.
    const bool hasTeam = !entry.teamName.isEmpty();
    const auto& avatar = entry.equippedAvatar;
    return {
        .rankText = QString::number(entry.rank),
        .medal = entry.rank >= 1 && entry.rank <= 3 ? entry.rank - 1 : Plain,
        .displayName = entry.displayName,
        .cupsText = QString::number(entry.cups),
        .levelText = QString::number(entry.level),
        .isCurrentPlayer = entry.isCurrentPlayer,
        .playerId = entry.playerId,
        .canOpenProfile = !entry.playerId.isEmpty(),
        .teamName = hasTeam ? entry.teamName : NO_TEAM_TEXT,
        .teamLogoUrl = hasTeam ? entry.teamLogoUrl : QString(),
        .avatarUrl = avatar && avatar->config ? avatar->config->url.value_or(avatar->config->imageUrl) : QString(),
    };
}
