/*
 * Turns a change of balances into stored values, one event and analytics. The wallet overloads
 * resolve to a coin and a cash amount through WalletBalances::Of and end in the first Apply, which
 * does the storing. That Apply derives flows from the difference between old and new balances,
 * while rewards and a new player's wallet are reported directly as sources.
 */
#include "foundation/wallet/WalletAnalytics.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsProfile.h"
#include "foundation/events/Events.h"
#include "foundation/store/Keys.h"
#include "foundation/text/CurrencyFormatter.h"
#include "foundation/wallet/WalletBalances.h"

using AnalyticsResourceCurrencies::Cash;
using AnalyticsResourceCurrencies::Coin;

namespace {

// Zero and negative amounts are dropped, which keeps unchanged balances out of the reports.
void ReportSource(const QString& currency, Decimal amount, const QString& itemType, const QString& itemId = {}) {
    if (amount > 0 && !itemType.isEmpty()) {
        Analytics::Track(AnalyticsEvents::ResourceSource(currency, amount, itemType, itemId));
    }
}

// A change from 100 to 70 is a sink of 30, one from 70 to 100 a source of 30. Equal balances give
// a source of 0, which ReportSource drops.
void ReportFlow(const QString& currency, Decimal previous, Decimal current, const QString& itemType,
                const QString& itemId) {
    if (current >= previous) {
        ReportSource(currency, current - previous, itemType, itemId);
    } else if (!itemType.isEmpty()) {
        Analytics::Track(AnalyticsEvents::ResourceSink(currency, previous - current, itemType, itemId));
    }
}

} // namespace

void WalletAnalytics::Apply(Decimal newCoin, Decimal newCash, const QString& itemType, EventSender sender,
                            const QString& itemId) {
    // Read before the two Set calls, or both differences below would come out as 0.
    const WalletBalances previous{DataManager::Get<CoinAmount>(), DataManager::Get<CashAmount>()};
    DataManager::Set<CoinAmount>(newCoin);
    DataManager::Set<CashAmount>(newCash);
    // Sent after both balances are stored, so that a listener reading them gets the coin and the
    // cash of the same change.
    ServiceLocator::Find<EventService>().PropagateEvent(WalletChangedEvent(), sender);

    ReportFlow(Coin, previous.coin, newCoin, itemType, itemId);
    ReportFlow(Cash, previous.cash, newCash, itemType, itemId);
    AnalyticsProfile::ReportBalance(newCoin, newCash);
}

void WalletAnalytics::Apply(const std::optional<WalletDto>& wallet, const QString& itemType, EventSender sender,
                            const QString& itemId) {
    if (const std::optional<WalletBalances> balances = WalletBalances::Of(wallet)) {
        Apply(balances->coin, balances->cash, itemType, sender, itemId);
    }
}

void WalletAnalytics::ApplyRewards(const std::optional<WalletDto>& wallet, const QList<WalletRewardDto>& rewards,
                                   const QString& itemType, EventSender sender, const QString& itemId) {
    if (!WalletBalances::Of(wallet)) {
        return;
    }
    // The empty item type suppresses the flow by difference, which would otherwise count the
    // rewards a second time.
    Apply(wallet, {}, sender);

    // Entries of one currency are summed: coin 20 and coin 30 give one source of 50, even if the
    // coin balance rose by only 40. Other currencies are skipped.
    WalletBalances earned;
    for (const auto& [currencyCode, amount] : rewards) {
        if (amount > 0 && CurrencyFormatter::IsCoin(currencyCode)) {
            earned.coin += amount;
        } else if (amount > 0 && CurrencyFormatter::IsCash(currencyCode)) {
            earned.cash += amount;
        }
    }
    ReportSource(Coin, earned.coin, itemType, itemId);
    ReportSource(Cash, earned.cash, itemType, itemId);
}

void WalletAnalytics::ReportInitialBalance(const std::optional<WalletDto>& wallet, const QString& itemType) {
    if (const std::optional<WalletBalances> balances = WalletBalances::Of(wallet)) {
        ReportSource(Coin, balances->coin, itemType);
        ReportSource(Cash, balances->cash, itemType);
        AnalyticsProfile::ReportBalance(balances->coin, balances->cash);
    }
}
