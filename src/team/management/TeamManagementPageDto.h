/*
 * Describes the team hub answer as plain structs, each listing its key names once in a static
 * Fields template. A visitor passed as `field` is called with each name and its member; as `self`
 * is a template parameter too, one list can serve both filling an object and reading a const one.
 * The page nests the training, hint and player structs.
 */
#pragma once

#include "team/squad/PlayerAvailabilityDto.h"

// One training as the hub shows it. TeamManagementService replaces the page's whole list after a
// training answer, so a reference to an entry must not be kept across that.
struct TrainingSlotSummary {
    QString category;
    QString focus;
    bool isActive = false;
    int progressPercent = 0;
    bool canClaim = false;
    QString playerName;
    /// Where the server names them, the progress follows the clock.
    std::optional<Instant> startedAt;
    // PercentNow needs both times, with this one after startedAt; otherwise it returns the
    // server's percentage unchanged.
    std::optional<Instant> endsAt;

    static void Fields(auto& field, auto& self) {
        field("category", self.category);
        field("focus", self.focus);
        field("is_active", self.isActive);
        field("progress_percent", self.progressPercent);
        field("can_claim", self.canClaim);
        field("player_name", self.playerName);
        field("started_at", self.startedAt);
        field("ends_at", self.endsAt);
    }
};

// The flags start false, so a value made by default promises no free change.
struct TeamHubManagementHints {
    bool formationCanChangeFree = false;
    bool tacticsCanChangeFree = false;
    bool playstyleCanChangeFree = false;
    bool tacklingCanChangeFree = false;

    static void Fields(auto& field, auto& self) {
        field("formation_can_change_free", self.formationCanChangeFree);
        field("tactics_can_change_free", self.tacticsCanChangeFree);
        field("playstyle_can_change_free", self.playstyleCanChangeFree);
        field("tackling_can_change_free", self.tacklingCanChangeFree);
    }
};

// Inherits the availability members, so a player can be passed straight to
// TeamManagementLabels::GetAvailabilityLabel.
struct TeamHubPlayerView : PlayerAvailabilityDto {
    QString instanceId;
    /// "lineup" for a starter.
    QString squadRole;
    QString name;
    /// In the current position, after the penalty.
    float power = 0;
    float realPower = 0;
    float positionPenaltyPercent = 0;
    QString imageUrl;
    QString position;
    int energy = 0;

    static void Fields(auto& field, auto& self) {
        // This Fields hides the one in the base, which must therefore be called by name; without
        // the call the availability members would be left out.
        PlayerAvailabilityDto::Fields(field, self);
        field("instance_id", self.instanceId);
        field("squad_role", self.squadRole);
        field("name", self.name);
        field("power", self.power);
        field("real_power", self.realPower);
        field("position_penalty_percent", self.positionPenaltyPercent);
        field("image_url", self.imageUrl);
        field("position", self.position);
        field("energy", self.energy);
    }
};

/// The team hub page.
struct TeamManagementPageDto {
    QString teamInstanceId;
    QString leagueName;
    QString leagueLogoUrl;
    QString name;
    QString logoUrl;
    int starCount = 0;
    // Updated in place by a training answer that carries a team power, and otherwise kept.
    float power = 0;
    QString tactics;
    QString playstyle;
    QString tackling;
    QString formationId;
    QString formationName;
    QList<TrainingSlotSummary> training;
    // Optional, so that absent hints can be told from four flags that are all false.
    std::optional<TeamHubManagementHints> management;
    QList<TeamHubPlayerView> players;
    bool lineupLocked = false;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("league_name", self.leagueName);
        field("league_logo_url", self.leagueLogoUrl);
        field("name", self.name);
        field("logo_url", self.logoUrl);
        field("star_count", self.starCount);
        field("power", self.power);
        field("tactics", self.tactics);
        field("playstyle", self.playstyle);
        field("tackling", self.tackling);
        field("formation_id", self.formationId);
        field("formation_name", self.formationName);
        field("training", self.training);
        field("management", self.management);
        field("players", self.players);
        field("lineup_locked", self.lineupLocked);
    }
};
