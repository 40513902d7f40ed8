/*
 * Holds the JSON body of a line-up submit: the formation, the whole roster and whether payment is
 * allowed.
 */
#pragma once

#include "team/formation/TeamFormationRoster.h"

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
