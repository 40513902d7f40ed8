#pragma once

#include "devserver/world/Season.h"
#include "devserver/world/Wallet.h"

#include <QMap>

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

/// A person who plays the game.
struct Coach {
    QString id;
    QString deviceId;
    QString name;
    QString supportId;
    Wallet wallet{.coins = 500, .cash = 25'000'000};
    int xp = 0;
    int cups = 0;
    int peakCups = 0;
    QMap<QString, int> tutorialProgress;
    /// From signing a contract until acknowledging its result.
    std::optional<Season> season;
    QStringList formerTeamIds;
    QList<MatchReward> rewards;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("deviceId", self.deviceId);
        field("name", self.name);
        field("supportId", self.supportId);
        field("wallet", self.wallet);
        field("xp", self.xp);
        field("cups", self.cups);
        field("peakCups", self.peakCups);
        field("tutorialProgress", self.tutorialProgress);
        field("season", self.season);
        field("formerTeamIds", self.formerTeamIds);
        field("rewards", self.rewards);
    }
};

} // namespace devserver
