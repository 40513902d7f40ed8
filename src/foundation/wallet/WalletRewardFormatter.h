#pragma once

#include "foundation/wallet/WalletRewardDto.h"

namespace WalletRewardFormatter {

/// The amount of the first reward whose code holds the keyword ("coin" or "cash"), else 0.
Decimal GetAmount(const QList<WalletRewardDto>& rewards, const QString& currencyKeyword);

QString FormatCoins(Decimal amount);
QString FormatCash(Decimal amount);

} // namespace WalletRewardFormatter
