#pragma once

#include "team/formation/TeamFormationRoster.h"

/// The body of a change of tactics, play style or tackling, which differ in the name of the first member.
struct TeamSettingRequest {
    const char* setting;
    QString value;
    bool spendPaid = false;

    static void Fields(auto& field, auto& self) {
        field(self.setting, self.value);
        field("spend_paid", self.spendPaid);
    }
};

struct FormationSetupRequest {
    QString formationId;
    bool spendPaid = false;
    TeamFormationRoster roster;

    static void Fields(auto& field, auto& self) {
        field("formation_id", self.formationId);
        field("spend_paid", self.spendPaid);
        field("roster", self.roster);
    }
};

struct StartTrainingRequest {
    QString playerInstanceId;

    static void Fields(auto& field, auto& self) { field("player_instance_id", self.playerInstanceId); }
};

struct CompleteTrainingRequest {
    bool instantFinish = false;

    static void Fields(auto& field, auto& self) { field("instant_finish", self.instantFinish); }
};
