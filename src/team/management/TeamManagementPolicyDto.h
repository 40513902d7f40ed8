/*
 * Carries the terms for changing a team's settings, as plain structs whose Fields templates pair
 * key names with members for a visitor. For formation, tactics, playstyle and tackling the policy
 * has an availability record and a price, each optional and independent of the other.
 * FreeChangeCountdown takes such a pair: the record decides whether a change is free, and the
 * price only supplies what is shown until then.
 */
#pragma once

#include "foundation/wallet/WalletDto.h"

// Not just read: TeamManagementPaidChangeUi::Refresh sets canChangeFree in place once
// nextFreeChangeAt is reached, so a held record can turn free without a new answer.
struct TeamManagementChangeAvailability {
    bool canChangeFree = false;
    Instant nextFreeChangeAt;
    // The countdown works from nextFreeChangeAt and not from this figure, which does not shrink as
    // time passes.
    int secondsUntilNextFreeChange = 0;

    static void Fields(auto& field, auto& self) {
        field("can_change_free", self.canChangeFree);
        field("next_free_change_at", self.nextFreeChangeAt);
        field("seconds_until_next_free_change", self.secondsUntilNextFreeChange);
    }
};

// An amount of 1500 shows as "1500" and zero as "0"; only a missing cost leaves the price text
// empty.
struct TeamManagementCost {
    int amount = 0;
    QString currencyId;

    static void Fields(auto& field, auto& self) {
        field("amount", self.amount);
        field("currency_id", self.currencyId);
    }
};

// The three flags are independent members: nothing here derives one from another or from
// unlockCost, which is also separate from the policy's formationPaidChange.
struct FormationManagementView {
    QString id;
    QString name;
    int unlockCost = 0;
    QString unlockCurrencyId;
    bool isFree = false;
    bool isUnlocked = false;
    bool isCurrent = false;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("name", self.name);
        field("unlock_cost", self.unlockCost);
        field("unlock_currency_id", self.unlockCurrencyId);
        field("is_free", self.isFree);
        field("is_unlocked", self.isUnlocked);
        field("is_current", self.isCurrent);
    }
};

/// Which settings may be changed for free now, and what a paid change costs.
struct TeamManagementPolicyDto {
    QString teamInstanceId;
    // With no record here, Refresh reports the change as not paid, even if formationPaidChange
    // holds a price.
    std::optional<TeamManagementChangeAvailability> formation;
    std::optional<TeamManagementChangeAvailability> tactics;
    std::optional<TeamManagementChangeAvailability> playstyle;
    std::optional<TeamManagementChangeAvailability> tackling;
    std::optional<TeamManagementCost> formationPaidChange;
    std::optional<TeamManagementCost> tacticsPaidChange;
    std::optional<TeamManagementCost> playstylePaidChange;
    std::optional<TeamManagementCost> tacklingPaidChange;
    QList<FormationManagementView> formations;
    QString currentFormationId;
    QString currentTactics;
    QString currentPlaystyle;
    QString currentTackling;
    std::optional<Instant> lastTacticsChangeAt;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("formation", self.formation);
        field("tactics", self.tactics);
        field("playstyle", self.playstyle);
        field("tackling", self.tackling);
        field("formation_paid_change", self.formationPaidChange);
        field("tactics_paid_change", self.tacticsPaidChange);
        field("playstyle_paid_change", self.playstylePaidChange);
        field("tackling_paid_change", self.tacklingPaidChange);
        field("formations", self.formations);
        field("current_formation_id", self.currentFormationId);
        field("current_tactics", self.currentTactics);
        field("current_playstyle", self.currentPlaystyle);
        field("current_tackling", self.currentTackling);
        field("last_tactics_change_at", self.lastTacticsChangeAt);
        field("wallet", self.wallet);
    }
};
