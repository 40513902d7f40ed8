#pragma once

#include "platform/json/Json.h"

/// The situation that an offer was activated for. The client reads the team, the key, the player, the match and the
/// shortfall, and carries the rest.
struct ContextualOfferContext {
    QString teamInstanceId;
    QString contextKey;
    QString formationId;
    QString playerInstanceId;
    QString matchId;
    QString friendlyMatchId;
    QString trainingCategory;
    qint64 requiredAmount = 0;
    qint64 balance = 0;
    /// Above 0 when a paid action fell short of money.
    qint64 shortfall = 0;
    int injuredPlayers = 0;
    std::optional<double> averageLineupEnergy;
    std::optional<int> myRank;
    std::optional<int> opponentRank;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("context_key", self.contextKey);
        field("formation_id", self.formationId);
        field("player_instance_id", self.playerInstanceId);
        field("match_id", self.matchId);
        field("friendly_match_id", self.friendlyMatchId);
        field("training_category", self.trainingCategory);
        field("required_amount", self.requiredAmount);
        field("balance", self.balance);
        field("shortfall", self.shortfall);
        field("injured_players", self.injuredPlayers);
        field("average_lineup_energy", self.averageLineupEnergy);
        field("my_rank", self.myRank);
        field("opponent_rank", self.opponentRank);
    }
};

/// An offer that the server activated for one situation of the coach's: a pack of the store for a while, or a mere
/// reminder. Its activation id is its identity everywhere in the game. A time that the answer lacks is the earliest
/// instant, and counts as missing.
struct ContextualOfferDto {
    QString activationId;
    QString campaignCode;
    QString offerType;
    /// "iap" or "reminder".
    QString kind;
    /// The server's own words; when not blank, they are the assistant's message on the card.
    QString description;
    QString packageCode;
    QString iapProductId;
    /// "COIN" or "CASH".
    QString currencyCode;
    std::optional<qint64> rewardAmount;
    /// An ordinary amount to compare with, below the reward.
    std::optional<qint64> comparisonRewardAmount;
    /// In the unit of the shop's prices.
    std::optional<qint64> price;
    std::optional<qint64> originalPrice;
    std::optional<int> discountPercent;
    Instant startedAt;
    Instant expiresAt;
    Instant serverTime;
    std::optional<ContextualOfferContext> context;
    /// The screen that the offer helps with: "formation", "tactics", "training", "clinic", "energy" or "friendly".
    QString destination;

    /// Complete and consistent for its kind: a reminder sells nothing, a pack of the store names its package, its
    /// product, its currency and positive amounts, with a comparison below the reward, a crossed-out price above the
    /// price and a discount under 100. A text that is empty counts as none.
    bool IsValid() const;

    static void Fields(auto& field, auto& self) {
        field("activation_id", self.activationId);
        field("campaign_code", self.campaignCode);
        field("offer_type", self.offerType);
        field("kind", self.kind);
        field("description", self.description);
        field("package_code", self.packageCode);
        field("iap_product_id", self.iapProductId);
        field("currency_code", self.currencyCode);
        field("reward_amount", self.rewardAmount);
        field("comparison_reward_amount", self.comparisonRewardAmount);
        field("price", self.price);
        field("original_price", self.originalPrice);
        field("discount_percent", self.discountPercent);
        field("started_at", self.startedAt);
        field("expires_at", self.expiresAt);
        field("server_time", self.serverTime);
        field("context", self.context);
        field("destination", self.destination);
    }
};
