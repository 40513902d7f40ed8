/*
 * Reduces a wallet's list of entries to one coin and one cash balance, or to nothing when there is
 * no entry to read.
 */
#include "foundation/wallet/WalletBalances.h"

#include "foundation/text/CurrencyFormatter.h"

namespace {

Decimal GetBalance(const QList<WalletEntryDto>& entries, bool (*isCurrency)(const QString&)) {
    // The first entry with a matching code wins: coin entries of 10 and 5 give 10, not 15.
    const auto entry = std::ranges::find_if(entries, isCurrency, &WalletEntryDto::currencyCode);
    return entry == entries.end() ? Decimal() : entry->balance;
}

} // namespace

std::optional<WalletBalances> WalletBalances::Of(const std::optional<WalletDto>& wallet) {
    if (!wallet || !wallet->entries || wallet->entries->isEmpty()) {
        return std::nullopt;
    }
    return WalletBalances{GetBalance(*wallet->entries, CurrencyFormatter::IsCoin),
                          GetBalance(*wallet->entries, CurrencyFormatter::IsCash)};
}
