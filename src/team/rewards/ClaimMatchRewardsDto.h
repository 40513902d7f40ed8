/*
 * Pairs the key names in the answer to a reward claim with their members, nesting each match and
 * its rewards inside the whole claim.
 */
#pragma once

#include "foundation/wallet/WalletDto.h"
#include "foundation/wallet/WalletRewardDto.h"

struct MatchRewardClaimDto {
    QString matchId;
    QString teamInstanceId;
    int day = 0;
    Instant scheduledAt;
    bool isHome = false;
    QString outcome;
    QList<WalletRewardDto> rewards;

    static void Fields(auto& field, auto& self) {
        field("match_id", self.matchId);
        field("team_instance_id", self.teamInstanceId);
        field("day", self.day);
        field("scheduled_at", self.scheduledAt);
        field("is_home", self.isHome);
        field("outcome", self.outcome);
        field("rewards", self.rewards);
    }
};

/// The matches that a claim credited, and the wallet after it.
struct ClaimMatchRewardsDto {
    // When this is empty, MatchRewardsController shows no popup, whatever totalRewards holds.
    QList<MatchRewardClaimDto> claims;
    QList<WalletRewardDto> totalRewards;
    // Optional, so a reader must check it before taking a balance from it.
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("claims", self.claims);
        field("total_rewards", self.totalRewards);
        field("wallet", self.wallet);
    }
};
