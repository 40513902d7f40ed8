#pragma once

#include "devserver/world/Wallet.h"

#include <QMap>

namespace devserver {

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
    }
};

} // namespace devserver
