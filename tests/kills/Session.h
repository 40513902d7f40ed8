#pragma once

#include "kills/Journal.h"
#include "startup/Game.h"
#include "support/WindowDriver.h"

#include <random>

/// Plays the real game by taps, in real time, against whatever server its settings name: a coach with a club who
/// buys coins in the store, buys cash with coins, bids on the market, writes in his league's chat and renames
/// himself, in an order that the seed draws. It notes each step in the journal before it takes it.
class Session : public WindowDriver {
public:
    Session(const BuildSettings& settings, Journal& journal, quint32 seed);

    /// Takes that many steps from the menu on.
    void Play(int steps);
    /// Lets the game finish what it owes: it starts, recovers the purchases paid earlier, and sends again every
    /// message that waits on the device.
    void Finish();

private:
    QQuickWindow& Window() const override { return _game.Window(); }
    void Pass(TimeSpan /*span*/) override {}

    void AwaitMenu();
    void Navigate(const QString& button);
    /// Closes the popups that come by themselves, at the start and after a step, until the game has been quiet a while.
    void PutAsideWhatComes();
    bool PutAsideOne();
    void Settle();

    void BuyCoinsInTheStore();
    void BuyCashWithCoins();
    void Bid();
    void Write();
    void Rename();

    void OpenRoom();
    void CloseRoom();

    Game _game;
    Journal& _journal;
    std::mt19937 _random;
    QString _run;
    int _step = 0;
};
