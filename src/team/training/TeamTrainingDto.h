/*
 * Defines the training data that the service's callbacks hand to the popups. In each struct,
 * Fields passes every key with its member to a visitor, so one list of names serves whatever
 * visitor is given. TeamTrainingDto is the root: it holds the slots and, in optional members, what
 * a particular call added.
 */
#pragma once

#include "team/management/TeamManagementPolicyDto.h"

struct TrainingSlotView {
    QString category;
    QString focus;
    bool isActive = false;
    QString playerInstanceId;
    QString playerName;
    QString playerPosition;
    float playerPower = 0;
    int playerAge = 0;
    std::optional<Instant> startedAt;
    std::optional<Instant> endsAt;
    int progressPercent = 0;
    // Not only taken from the data: the training popup also sets it, with `progressPercent` at
    // 100, once an active slot's end time has passed.
    bool canClaim = false;
    float pendingPowerGain = 0;

    // `self` is a deduced type, so the same list works for a const object that is read and a
    // mutable one that is filled. A member left out here is not visited at all.
    static void Fields(auto& field, auto& self) {
        field("category", self.category);
        field("focus", self.focus);
        field("is_active", self.isActive);
        field("player_instance_id", self.playerInstanceId);
        field("player_name", self.playerName);
        field("player_position", self.playerPosition);
        field("player_power", self.playerPower);
        field("player_age", self.playerAge);
        field("started_at", self.startedAt);
        field("ends_at", self.endsAt);
        field("progress_percent", self.progressPercent);
        field("can_claim", self.canClaim);
        field("pending_power_gain", self.pendingPowerGain);
    }
};

struct TrainingClaimedPlayerView {
    QString playerInstanceId;
    /// After the training.
    float playerPower = 0;
    // Already contained in `playerPower`: a power of 74.5 with a gain of 1.25 means the player had
    // 73.25 before. The finish animation derives its starting value this way.
    float powerGain = 0;

    static void Fields(auto& field, auto& self) {
        field("player_instance_id", self.playerInstanceId);
        field("player_power", self.playerPower);
        field("power_gain", self.powerGain);
    }
};

struct TeamArrangementEntry {
    int slotId = 0;
    QString playerInstanceId;
    QString position;

    static void Fields(auto& field, auto& self) {
        field("slot_id", self.slotId);
        field("player_instance_id", self.playerInstanceId);
        field("position", self.position);
    }
};

struct TeamArrangement {
    QString gkPlayerInstanceId;
    QList<TeamArrangementEntry> lineup;
    QList<QString> bench;

    static void Fields(auto& field, auto& self) {
        field("gk_player_instance_id", self.gkPlayerInstanceId);
        field("lineup", self.lineup);
        field("bench", self.bench);
    }
};

struct TeamTrainingDto {
    QString teamInstanceId;
    qint64 durationSeconds = 0;
    // Without a value, the training popup shows an empty string as the cost.
    std::optional<TeamManagementCost> instantFinishCost;
    QList<TrainingSlotView> trainingSlots;
    std::optional<float> teamPower;
    /// Only when the call changed the line-up.
    std::optional<TeamArrangement> currentArrangement;
    /// Only when the call completed a training.
    std::optional<TrainingClaimedPlayerView> claimedPlayer;
    std::optional<WalletDto> wallet;

    /// The first slot of that category, or of that player when one is named; an empty one when there is none.
    TrainingSlotView FindSlot(const QString& category, const QString& playerInstanceId = {}) const {
        // With an empty player id only the category decides, ignoring case. The slot is returned
        // by value, so changing the result does not change `trainingSlots`.
        for (const TrainingSlotView& slot : trainingSlots) {
            if ((!playerInstanceId.isEmpty() && slot.playerInstanceId == playerInstanceId) ||
                slot.category.compare(category, Qt::CaseInsensitive) == 0) {
                return slot;
            }
        }
        return {};
    }

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("duration_seconds", self.durationSeconds);
        field("instant_finish_cost", self.instantFinishCost);
        // The key and the member differ in name; `slots` is a macro in Qt unless its keywords are
        // turned off.
        field("slots", self.trainingSlots);
        field("team_power", self.teamPower);
        field("current_arrangement", self.currentArrangement);
        field("claimed_player", self.claimedPlayer);
        field("wallet", self.wallet);
    }
};
