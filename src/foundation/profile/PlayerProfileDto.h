/*
 * Models the server's answer about the signed-in player: a profile holds the player and the
 * wallet, and the player holds the progression and the equipped avatar. The strings in Fields are
 * the keys of the JSON, so a member can be renamed freely but its key can't. Optional parts may be
 * empty and have to be tested before use, as ProfileReload does.
 */
#pragma once

#include "foundation/wallet/WalletDto.h"

struct CupTierDto {
    int rank = 0;
    QString name;
    QString sectionName;
    QString logoUrl;
    QString description;
    qint64 minCups = 0;
    // A tier can come without an upper bound, so a range check has to test this before comparing.
    std::optional<qint64> maxCups;

    static void Fields(auto& field, auto& self) {
        field("rank", self.rank);
        field("name", self.name);
        field("section_name", self.sectionName);
        field("logo_url", self.logoUrl);
        field("description", self.description);
        field("min_cups", self.minCups);
        field("max_cups", self.maxCups);
    }
};

struct PlayerProgressionDto {
    int level = 0;
    qint64 xp = 0;
    // Taken over as the server sends it; nothing here derives it from xp or level.
    qint64 xpToNextLevel = 0;
    qint64 cups = 0;
    qint64 peakCups = 0;
    std::optional<CupTierDto> cupTier;

    static void Fields(auto& field, auto& self) {
        field("level", self.level);
        field("xp", self.xp);
        field("xp_to_next_level", self.xpToNextLevel);
        field("cups", self.cups);
        field("peak_cups", self.peakCups);
        field("cup_tier", self.cupTier);
    }
};

struct AvatarConfig {
    // AvatarImageUrlResolver prefers this to imageUrl, unless it is missing or empty.
    std::optional<QString> url;
    QString imageUrl;

    static void Fields(auto& field, auto& self) {
        field("url", self.url);
        field("image_url", self.imageUrl);
    }
};

struct EquippedAvatarDto {
    QString id;
    QString code;
    QString name;
    std::optional<AvatarConfig> config;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("code", self.code);
        field("name", self.name);
        field("config", self.config);
    }
};

/// The person who is signed in, not a footballer.
struct PlayerDto {
    QString id;
    // ProfileReload ignores an empty name and keeps the one already stored.
    QString displayName;
    // When empty, ProfileReload leaves the stored level, experience and cups alone and announces
    // no change.
    std::optional<PlayerProgressionDto> progression;
    // Separate from equippedAvatar, so it can be read even when that is empty.
    QString equippedAvatarCurrencyId;
    std::optional<EquippedAvatarDto> equippedAvatar;
    /// For each tutorial sequence, the step reached on the server, or -1 once it is completed.
    QMap<QString, int> tutorialProgress;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("display_name", self.displayName);
        field("progression", self.progression);
        field("equipped_avatar_currency_id", self.equippedAvatarCurrencyId);
        field("equipped_avatar", self.equippedAvatar);
        field("tutorial_progress", self.tutorialProgress);
    }
};

struct PlayerProfileDto {
    // Inline, so all the source files that include the header share one string.
    static inline const QString Path = QStringLiteral("/api/v1/player/profile");

    std::optional<PlayerDto> player;
    // Independent of the player: ProfileReload passes it on even when the answer has no player.
    std::optional<WalletDto> wallet;
    QString supprortId;

    static void Fields(auto& field, auto& self) {
        field("player", self.player);
        field("wallet", self.wallet);
        field("support_id", self.supprortId);
    }
};
