/*
 * Takes prices out of a wallet, adds income to it, and turns balances, prizes and costs into the
 * JSON that answers carry. The documents get their currency codes from the one function, so a code
 * reads the same in each.
 */
#include "devserver/world/Wallet.h"

#include "devserver/Literals.h"
#include "devserver/http/Messages.h"

namespace devserver {

void Wallet::Charge(Price price) {
    // A reference, so the subtraction below changes the wallet itself. A balance of 100 pays a
    // price of 100 and ends at 0; a price of 101 throws before anything is taken.
    qint64& balance = BalanceOf(price.currency);
    if (balance < price.amount) {
        throw Refusal{402, u"insufficient_funds"_s};
    }
    balance -= price.amount;
}

void Wallet::Add(const Wallet& income) {
    coins += income.coins;
    cash += income.cash;
}

QString CodeOf(Currency currency) {
    return currency == Currency::Coin ? u"COIN"_s : u"CASH"_s;
}

QString NameOf(Currency currency) {
    return currency == Currency::Coin ? u"سکه"_s : u"پول نقد"_s;
}

QJsonObject WalletDocument(const Wallet& wallet) {
    const auto entry = [&](Currency currency) {
        return QJsonObject{{"currency_code", CodeOf(currency)},
                           {"currency_name", NameOf(currency)},
                           {"balance", wallet.BalanceOf(currency)}};
    };
    return {{"entries", QJsonArray{entry(Currency::Coin), entry(Currency::Cash)}}};
}

// Both currencies are listed, even with an amount of 0.
QJsonArray RewardsDocument(const Wallet& prize) {
    return {QJsonObject{{"currency_code", CodeOf(Currency::Coin)}, {"amount", prize.coins}},
            QJsonObject{{"currency_code", CodeOf(Currency::Cash)}, {"amount", prize.cash}}};
}

// The code goes under "currency_id" here, not "currency_code" as in the other documents.
QJsonObject CostDocument(Price price) {
    return {{"amount", price.amount}, {"currency_id", CodeOf(price.currency)}};
}

} // namespace devserver
