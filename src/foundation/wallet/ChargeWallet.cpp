/*
 * Works out both balances locally after a purchase and hands them to WalletAnalytics to store,
 * announce and report.
 */
#include "foundation/wallet/ChargeWallet.h"

#include "foundation/store/Keys.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/wallet/WalletAnalytics.h"

void ChargeWallet(const QString& currencyCode, qint64 price, const QString& reason, EventSender sender) {
    if (price <= 0) {
        return;
    }
    Decimal coin = DataManager::Get<CoinAmount>();
    Decimal cash = DataManager::Get<CashAmount>();
    // A reference, so the subtraction lands in the local coin or cash that is passed on below.
    Decimal& charged = CurrencyFormatter::IsCash(currencyCode) ? cash : coin;
    // A balance of 30 and a price of 50 give 0, and the reported sink is then 30, not 50.
    charged = std::max(charged - price, Decimal());
    WalletAnalytics::Apply(coin, cash, AnalyticsResourceItemTypes::PlayerCare, sender, reason);
}
