/*
 * Holds a coach's two balances and the price type that is charged against them or paid in. Both
 * ways of changing one currency go through the reference that BalanceOf returns, so the choice of
 * field is made there.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace devserver {

enum class Currency { Coin, Cash };

struct Price {
    // An amount given without a currency means coins: Price{5} is five coins.
    qint64 amount;
    Currency currency = Currency::Coin;
};

struct Wallet {
    qint64 coins = 0;
    qint64 cash = 0;

    /// Refuses the request, and takes nothing, when the balance is short.
    void Charge(Price price);
    void Add(Price price) { BalanceOf(price.currency) += price.amount; }
    // Whatever isn't Coin counts as cash, so a third currency would need its own case here.
    qint64& BalanceOf(Currency currency) { return currency == Currency::Coin ? coins : cash; }
    qint64 BalanceOf(Currency currency) const { return currency == Currency::Coin ? coins : cash; }
    void Add(const Wallet& income);

    static void Fields(auto& field, auto& self) {
        field("coins", self.coins);
        field("cash", self.cash);
    }
};

QString CodeOf(Currency currency);
QString NameOf(Currency currency);
QJsonObject WalletDocument(const Wallet& wallet);
QJsonArray RewardsDocument(const Wallet& prize);
QJsonObject CostDocument(Price price);

} // namespace devserver
