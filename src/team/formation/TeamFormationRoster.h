#pragma once

#include "team/squad/PlayerAvailabilityDto.h"

struct PitchPlayerView : PlayerAvailabilityDto {
    std::optional<QString> instanceId;
    std::optional<QString> name;
    std::optional<QString> imageUrl;
    std::optional<QString> position;
    /// In the current position, after the penalty.
    float power = 0;
    float realPower = 0;
    float positionPenaltyPercent = 0;
    int age = 0;
    int number = 0;
    int energy = 0;

    static void Fields(auto& field, auto& self) {
        PlayerAvailabilityDto::Fields(field, self);
        field("instance_id", self.instanceId);
        field("name", self.name);
        field("image_url", self.imageUrl);
        field("position", self.position);
        field("power", self.power);
        field("real_power", self.realPower);
        field("position_penalty_percent", self.positionPenaltyPercent);
        field("age", self.age);
        field("number", self.number);
        field("energy", self.energy);
    }
};

struct GoalkeeperPitchSlot {
    float fieldX = 0;
    float fieldY = 0;
    std::optional<PitchPlayerView> player;

    static void Fields(auto& field, auto& self) {
        field("field_x", self.fieldX);
        field("field_y", self.fieldY);
        field("player", self.player);
    }
};

struct FormationPitchSlot {
    int slotId = 0;
    std::optional<QString> position;
    float fieldX = 0;
    float fieldY = 0;
    std::optional<PitchPlayerView> player;

    static void Fields(auto& field, auto& self) {
        field("slot_id", self.slotId);
        field("position", self.position);
        field("field_x", self.fieldX);
        field("field_y", self.fieldY);
        field("player", self.player);
    }
};

/// A line-up. It goes back to the server as it came, so null and "" are kept apart.
/// Pitch coordinates start at the bottom left.
struct TeamFormationRoster {
    std::optional<GoalkeeperPitchSlot> goalkeeper;
    std::optional<QList<FormationPitchSlot>> pitchSlots;
    QList<std::optional<PitchPlayerView>> bench;
    QList<std::optional<PitchPlayerView>> reserves;

    /// Empty when the server sent no list.
    const QList<FormationPitchSlot>& Slots() const;

    /// The goalkeeper, the slots in the order of their list, the bench, the reserves.
    QList<PitchPlayerView> Players() const;
    /// The goalkeeper and the slots: those who play the next match.
    QList<PitchPlayerView> Starters() const;

    static void Fields(auto& field, auto& self) {
        field("goalkeeper", self.goalkeeper);
        field("slots", self.pitchSlots);
        field("bench", self.bench);
        field("reserves", self.reserves);
    }
};
