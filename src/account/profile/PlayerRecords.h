/*
 * Plain records for the coach's profile page and the change of his display name. Each has a Fields
 * template that pairs the server's key with the member, and records nest by being listed as a
 * field of another. Since self is deduced, one list serves const and mutable records alike. A new
 * member has to be added to Fields as well, or it is not carried; a key must match the server's
 * spelling, while the C++ name is free to differ.
 */
#pragma once

#include "foundation/profile/PlayerProfileDto.h"
#include "platform/time/Instant.h"

struct PlayerCareerStatDto {
    // The total is a field of its own; nothing here derives it from wins, draws and losses or
    // checks that they add up.
    int totalMatches = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;

    static void Fields(auto& field, auto& self) {
        field("total_matches", self.totalMatches);
        field("wins", self.wins);
        field("draws", self.draws);
        field("losses", self.losses);
    }
};

/// One league season won.
struct PlayerChampionshipTrohyDto {
    QString leagueId;
    QString leagueName;
    QString leagueLogoUrl;
    QString leagueCupUrl;
    QString teamName;
    QString teamLogoUrl;
    int starCount = 0;
    // Optional, so a season without a finishing time can be told from one with a time; test it
    // before use.
    std::optional<Instant> finishedAt;

    static void Fields(auto& field, auto& self) {
        field("league_id", self.leagueId);
        field("league_name", self.leagueName);
        field("league_logo_url", self.leagueLogoUrl);
        field("league_cup_url", self.leagueCupUrl);
        field("team_name", self.teamName);
        field("team_logo_url", self.teamLogoUrl);
        field("star_count", self.starCount);
        field("finished_at", self.finishedAt);
    }
};

struct PlayerTrohiesDto {
    // Sent beside the list and not computed from it, so code that walks the championships should
    // go by the list's own size.
    int championshipCount = 0;
    QList<PlayerChampionshipTrohyDto> championships;

    static void Fields(auto& field, auto& self) {
        field("championship_count", self.championshipCount);
        field("championships", self.championships);
    }
};

/// The team that a coach has now.
struct PlayerCurrentTeamDto {
    QString teamInstanceId;
    QString teamName;
    QString teamLogoUrl;
    int starCount = 0;
    // The one fractional number in these records; the counts are integers.
    float power = 0;
    QString leagueId;
    QString leagueName;
    QString leagueLogoUrl;
    QString leagueInstanceId;
    QString leagueInstanceStatus;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("team_name", self.teamName);
        field("team_logo_url", self.teamLogoUrl);
        field("star_count", self.starCount);
        field("power", self.power);
        field("league_id", self.leagueId);
        field("league_name", self.leagueName);
        field("league_logo_url", self.leagueLogoUrl);
        field("league_instance_id", self.leagueInstanceId);
        field("league_instance_status", self.leagueInstanceStatus);
    }
};

/// One coach's page, his own or another's.
struct PlayerProfilePageDto {
    QString id;
    QString displayName;
    // The four parts from here to the current team are optional one by one: a page can have career
    // stats and no team, so each needs its own check.
    std::optional<PlayerProgressionDto> progression;
    std::optional<PlayerCareerStatDto> careerStats;
    std::optional<PlayerTrohiesDto> trophies;
    std::optional<PlayerCurrentTeamDto> currentTeam;
    QString equippedAvatarCurrencyId;
    /// None for the default avatar.
    std::optional<EquippedAvatarDto> equippedAvatar;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("display_name", self.displayName);
        field("progression", self.progression);
        field("career_stats", self.careerStats);
        field("trophies", self.trophies);
        field("current_team", self.currentTeam);
        field("equipped_avatar_currency_id", self.equippedAvatarCurrencyId);
        field("equipped_avatar", self.equippedAvatar);
    }
};

struct DisplayNameChangeCostDto {
    // A whole number of units. ChangeNamePopup prints it as it is, so 200 shows as "200", without
    // the currency code.
    qint64 amount = 0;
    QString currencyCode;

    static void Fields(auto& field, auto& self) {
        field("amount", self.amount);
        field("currency_code", self.currencyCode);
    }
};

/// Whether the next change of the display name is free, and its price when it isn't.
struct DisplayNameChangePolicyDto {
    // Takes precedence over the price: when true, ChangeNamePopup shows no cost even if changeCost
    // is set. When false with no changeCost, the cost text is empty too, which means an unknown
    // price and not a free change.
    bool canChangeFree = false;
    int displayNameChangeCount = 0;
    std::optional<DisplayNameChangeCostDto> changeCost;

    static void Fields(auto& field, auto& self) {
        field("can_change_free", self.canChangeFree);
        field("display_name_change_count", self.displayNameChangeCount);
        field("change_cost", self.changeCost);
    }
};

// ChangeNamePopup handles a result in two steps: it stores the name and applies the wallet from
// the profile, if that has a player, and then looks at nameCensored to choose between closing at
// once and showing an alert first.
struct ChangeDisplayNameResultDto {
    /// The name as the server stored it, and the wallet after any charge.
    std::optional<PlayerProfileDto> profile;
    /// The server replaced unsuitable words of the name asked for.
    bool nameCensored = false;
    // Tells of the charge only; the balance comes from the profile's wallet, which ChangeNamePopup
    // applies without looking at this flag.
    bool charged = false;

    static void Fields(auto& field, auto& self) {
        field("profile", self.profile);
        field("name_censored", self.nameCensored);
        field("charged", self.charged);
    }
};
