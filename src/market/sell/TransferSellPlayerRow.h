#pragma once

#include "team/formation/TeamFormationRoster.h"
#include "team/squad/PlayerHolder.h"

/// One footballer of the squad on the sell tab. A starter is locked, and one already listed is on the market: only
/// the others can be sold.
struct TransferSellPlayerRow {
    Q_GADGET
    Q_PROPERTY(PlayerHolder player MEMBER player)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(bool isLocked MEMBER isLocked)
    Q_PROPERTY(bool canSell READ CanSell)
    Q_PROPERTY(QString rowTargetId MEMBER rowTargetId)
    Q_PROPERTY(QString buttonTargetId MEMBER buttonTargetId)

public:
    static TransferSellPlayerRow Setup(const PitchPlayerView& player, bool locked, bool onMarket);

    /// Who a footballer is on the market's rows and sheet: his line in Persian on the colour of his position, and his
    /// power as a whole number.
    static PlayerHolder Holder(const PitchPlayerView& player);

    /// The nearest whole number, a half going to the even one.
    static QString PowerText(float power);

    bool CanSell() const { return !isLocked && !isOnMarket; }

    void TagForTutorial(const QString& rowTarget, const QString& buttonTarget = {});

    PitchPlayerView source;
    PlayerHolder player;
    QString note;
    bool isLocked = false;
    bool isOnMarket = false;
    QString rowTargetId;
    QString buttonTargetId;
};
