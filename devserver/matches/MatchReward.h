#pragma once

#include "devserver/world/Wallet.h"

#include <QDateTime>

namespace devserver {

/// What a league match has earned, from the end of its live window until the coach claims it.
struct MatchReward {
    QString matchId;
    QString teamId;
    int round = 0;
    QDateTime kickoff;
    bool isHome = false;
    QString outcome;
    Wallet prize;

    static void Fields(auto& field, auto& self) {
        field("matchId", self.matchId);
        field("teamId", self.teamId);
        field("round", self.round);
        field("kickoff", self.kickoff);
        field("isHome", self.isHome);
        field("outcome", self.outcome);
        field("prize", self.prize);
    }
};

} // namespace devserver
