/*
 * Picks one currency's amount out of a list of rewards and turns amounts into text.
 */
#include "foundation/wallet/WalletRewardFormatter.h"

#include "foundation/text/CashTextGenerator.h"

Decimal WalletRewardFormatter::GetAmount(const QList<WalletRewardDto>& rewards, const QString& currencyKeyword) {
    for (const WalletRewardDto& reward : rewards) {
        // An empty keyword is ruled out because every code contains it. Only the code is lowered,
        // so a keyword with a capital letter finds nothing.
        if (!currencyKeyword.isEmpty() && reward.currencyCode.toLower().contains(currencyKeyword)) {
            return reward.amount;
        }
    }
    return 0;
}

QString WalletRewardFormatter::FormatCoins(Decimal amount) {
    return amount.ToString();
}

QString WalletRewardFormatter::FormatCash(Decimal amount) {
    return CashTextGenerator::CashToText(amount);
}
