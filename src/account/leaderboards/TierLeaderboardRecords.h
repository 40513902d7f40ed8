#pragma once

#include "foundation/profile/PlayerProfileDto.h"

/// One row of a tier's leaderboard.
struct TierLeaderboardEntryDto {
    int rank = 0;
    QString playerId;
    QString displayName;
    qint64 cups = 0;
    qint64 peakCups = 0;
    int level = 0;
    /// Empty when the player has no team.
    QString teamName;
    QString teamLogoUrl;
    /// Only the addresses of its config are shown.
    std::optional<EquippedAvatarDto> equippedAvatar;
    bool isCurrentPlayer = false;

    static void Fields(auto& field, auto& self) {
        field("rank", self.rank);
        field("player_id", self.playerId);
        field("display_name", self.displayName);
        field("cups", self.cups);
        field("peak_cups", self.peakCups);
        field("level", self.level);
        field("team_name", self.teamName);
        field("team_logo_url", self.teamLogoUrl);
        field("equipped_avatar", self.equippedAvatar);
        field("is_current_player", self.isCurrentPlayer);
    }
};

/// One page of a cup tier's leaderboard, the rows in the order to show them, and the signed-in player's own row.
/// The totals and the page's bounds are carried, not shown.
struct TierLeaderboardDto {
    std::optional<CupTierDto> tier;
    qint64 totalPlayers = 0;
    std::optional<int> myRank;
    qint64 myCups = 0;
    std::optional<TierLeaderboardEntryDto> myEntry;
    qint64 limit = 0;
    qint64 offset = 0;
    std::optional<QList<TierLeaderboardEntryDto>> entries;

    static void Fields(auto& field, auto& self) {
        field("tier", self.tier);
        field("total_players", self.totalPlayers);
        field("my_rank", self.myRank);
        field("my_cups", self.myCups);
        field("my_entry", self.myEntry);
        field("limit", self.limit);
        field("offset", self.offset);
        field("entries", self.entries);
    }
};
