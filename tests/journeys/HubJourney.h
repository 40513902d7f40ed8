#pragma once

#include "journeys/Journey.h"

/// A journey that starts from the team hub of a coach with a club and 100 coins.
class HubJourney : public Journey {
protected:
    HubJourney() {
        SeedClub();
        Wallet().coins = 100;
    }

    devserver::Team& Club() { return Season().Own(); }

    void OpenHub() {
        LaunchToMenu();
        ShowHub();
    }

    void ShowHub() {
        Tap(u"navTeam"_s);
        Await(u"TeamManagementPage/club"_s);
    }

    void ExpectCoins(qint64 coins) {
        Await(u"the header's coins"_s, [&] { return TextOf(u"header/coins"_s) == QString::number(coins); });
        EXPECT_EQ(Wallet().coins, coins);
    }
};
