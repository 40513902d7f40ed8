#pragma once

#include "foundation/wallet/WalletDto.h"

struct WalletBalances {
    Decimal coin;
    Decimal cash;

    /// None for a wallet that is absent or has no entries. A currency that it lacks counts as 0.
    static std::optional<WalletBalances> Of(const std::optional<WalletDto>& wallet);
};
