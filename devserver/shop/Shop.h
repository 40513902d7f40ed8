#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>

namespace devserver {

/// What a coach has of the shop.
struct Shopper {
    /// The codes of the one-time packs bought.
    QStringList oneTimePacks;
    /// By offer code, the start of the window in which it was last bought.
    QMap<QString, QDateTime> offersBought;
    /// The currency codes of the avatars bought; every coach has his default one besides.
    QStringList avatars;
    /// Empty for the default one.
    QString equippedAvatar;
    QStringList giftCodes;
    /// By code, how often each pack of the shop page that is paid in the game's money has been sold to him.
    QMap<QString, int> packsPaidInGame;
    /// Invalid while ready.
    QDateTime nextDailyReward;
    QDateTime nextSpin;
    int spins = 0;

    static void Fields(auto& field, auto& self) {
        field("oneTimePacks", self.oneTimePacks);
        field("offersBought", self.offersBought);
        field("avatars", self.avatars);
        field("equippedAvatar", self.equippedAvatar);
        field("giftCodes", self.giftCodes);
        field("packsPaidInGame", self.packsPaidInGame);
        field("nextDailyReward", self.nextDailyReward);
        field("nextSpin", self.nextSpin);
        field("spins", self.spins);
    }
};

/// A store purchase that a verification has credited, which no other can credit again.
struct Credit {
    QString coachId;
    QString packageCode;

    static void Fields(auto& field, auto& self) {
        field("coachId", self.coachId);
        field("packageCode", self.packageCode);
    }
};

} // namespace devserver
