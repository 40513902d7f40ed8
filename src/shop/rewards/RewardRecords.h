#pragma once

#include "foundation/wallet/WalletDto.h"
#include "foundation/wallet/WalletRewardDto.h"

struct DailyRewardStatusDto {
    bool canClaim = false;
    std::optional<Instant> nextAvailableAt;
    QList<WalletRewardDto> reward;
    /// Kept as it came: a status never changes the balances.
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("can_claim", self.canClaim);
        field("next_available_at", self.nextAvailableAt);
        field("reward", self.reward);
        field("wallet", self.wallet);
    }
};

struct ClaimDailyRewardDto {
    QList<WalletRewardDto> rewards;
    /// A claim without it still leaves the card waiting until the status is read again.
    std::optional<Instant> nextAvailableAt;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("rewards", self.rewards);
        field("next_available_at", self.nextAvailableAt);
        field("wallet", self.wallet);
    }
};

struct LuckyWheelSlotDto {
    /// The server's own number for the slot; its place in the list decides where it is drawn.
    int index = 0;
    QString currencyCode;
    qint64 amount = 0;

    static void Fields(auto& field, auto& self) {
        field("index", self.index);
        field("currency_code", self.currencyCode);
        field("amount", self.amount);
    }
};

struct LuckyWheelStatusDto {
    bool canSpin = false;
    std::optional<Instant> nextAvailableAt;
    QList<LuckyWheelSlotDto> wheelSlots;
    /// Kept as it came: a status never changes the balances.
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("can_spin", self.canSpin);
        field("next_available_at", self.nextAvailableAt);
        field("slots", self.wheelSlots);
        field("wallet", self.wallet);
    }
};

struct SpinLuckyWheelDto {
    /// The place of the winning slot in the status's list.
    int slotIndex = 0;
    std::optional<WalletRewardDto> reward;
    std::optional<Instant> nextAvailableAt;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("slot_index", self.slotIndex);
        field("reward", self.reward);
        field("next_available_at", self.nextAvailableAt);
        field("wallet", self.wallet);
    }
};
