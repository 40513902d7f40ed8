#pragma once

#include "journeys/Journey.h"

#include <QQuickItem>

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

    /// From the menu: pays for the pack of 500 coins in the store's sheet.
    void PayForACoinPack() {
        Tap(u"navShop"_s);
        const QString pack = u"ShopPage/coinPacks/pack0"_s;
        ScrollToward(pack);
        Await(u"the pack to scale in"_s, [&] { return Find(pack) && Find(pack)->scale() == 1; });
        Tap(pack + u"/buy"_s);
        Tap(u"storePay"_s);
    }

    void ExpectCoins(qint64 coins) {
        Await(u"the header's coins"_s, [&] { return TextOf(u"header/coins"_s) == QString::number(coins); });
        EXPECT_EQ(Wallet().coins, coins);
    }
};
