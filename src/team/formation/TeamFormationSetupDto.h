/*
 * Describes the setup document of a team: its roster, the catalogue of formations and the terms of
 * a change. Each type names its members in Fields as pairs of JSON key and member, and the visitor
 * passed as `field` decides what happens to them. A key can differ from its member, as with
 * slotViews and "slots", so renaming a member must leave the key alone.
 */
#pragma once

#include "team/formation/TeamFormationRoster.h"
#include "team/management/TeamManagementPolicyDto.h"

/// An outfield position of a formation.
struct FormationSlotView {
    // Links a catalogue slot to the roster slot with the same id. Its order also decides which
    // player gets which slot when the layout changes.
    int slotId = 0;
    std::optional<QString> position;
    float fieldX = 0;
    float fieldY = 0;

    static void Fields(auto& field, auto& self) {
        field("slot_id", self.slotId);
        field("position", self.position);
        field("field_x", self.fieldX);
        field("field_y", self.fieldY);
    }
};

struct FormationCatalogEntry {
    QString id;
    QString name;
    int unlockCost = 0;
    QString unlockCurrencyId;
    bool isFree = false;
    bool isUnlocked = false;
    bool isCurrent = false;
    QString description;
    // Has no goalkeeper, so a new layout leaves him where he is. When the list is empty,
    // ApplyFormationLayout changes nothing.
    QList<FormationSlotView> slotViews;
    int order = 0;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("name", self.name);
        field("unlock_cost", self.unlockCost);
        field("unlock_currency_id", self.unlockCurrencyId);
        field("is_free", self.isFree);
        field("is_unlocked", self.isUnlocked);
        field("is_current", self.isCurrent);
        field("description", self.description);
        field("slots", self.slotViews);
        field("order", self.order);
    }
};

struct TeamFormationSetupDto {
    QString teamInstanceId;
    bool lineupLocked = false;
    Instant lineupLockAt;
    Instant nextMatchScheduledAt;
    QString nextMatchId;
    // When this is empty after a submit, TeamLineupService reports the requested formation to
    // analytics instead.
    QString currentFormationId;
    QString currentFormationName;
    // FormationRosterState::From treats a missing roster as one without players or slots.
    std::optional<TeamFormationRoster> roster;
    std::optional<TeamManagementChangeAvailability> formationChange;
    std::optional<TeamManagementCost> formationPaidChange;
    QList<FormationCatalogEntry> formations;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("lineup_locked", self.lineupLocked);
        field("lineup_lock_at", self.lineupLockAt);
        field("next_match_scheduled_at", self.nextMatchScheduledAt);
        field("next_match_id", self.nextMatchId);
        field("current_formation_id", self.currentFormationId);
        field("current_formation_name", self.currentFormationName);
        field("roster", self.roster);
        field("formation_change", self.formationChange);
        field("formation_paid_change", self.formationPaidChange);
        field("formations", self.formations);
        field("wallet", self.wallet);
    }
};
