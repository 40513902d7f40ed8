#pragma once

#include "foundation/analytics/AnalyticsVocabulary.h"
#include "foundation/events/EventService.h"
#include "foundation/wallet/WalletDto.h"
#include "foundation/wallet/WalletRewardDto.h"

/// The one way in which new balances reach the game: stored, announced by a WalletChangedEvent, and reported.
/// The item type (AnalyticsResourceItemTypes) says what the change was for; without one no flow is reported.
/// A wallet that is absent or has no entries changes nothing, and a currency that it lacks counts as 0.
namespace WalletAnalytics {

void Apply(Decimal newCoin, Decimal newCash, const QString& itemType, EventSender sender = {},
           const QString& itemId = {});
void Apply(const std::optional<WalletDto>& wallet, const QString& itemType, EventSender sender = {},
           const QString& itemId = {});

/// Reports the rewards as earned, in place of the difference between the old and the new balances.
void ApplyRewards(const std::optional<WalletDto>& wallet, const QList<WalletRewardDto>& rewards,
                  const QString& itemType, EventSender sender = {}, const QString& itemId = {});

/// Reports a new player's whole wallet as earned. Stores and announces nothing.
void ReportInitialBalance(const std::optional<WalletDto>& wallet, const QString& itemType);

} // namespace WalletAnalytics
