#pragma once

#include "shop/service/ContextualOfferDto.h"

/// The answer of the active offers' read.
struct ContextualOffersResponse {
    QList<ContextualOfferDto> offers;
    Instant serverTime;

    static void Fields(auto& field, auto& self) {
        field("offers", self.offers);
        field("server_time", self.serverTime);
    }
};

/// One campaign and the thresholds that the detection of situations weighs.
struct OfferCampaignThresholds {
    QString campaignCode;
    /// The offer type that it answers.
    QString eventKey;
    /// "iap" or "reminder".
    QString kind;
    qint64 durationSeconds = 0;
    std::optional<int> minInjuredPlayers;
    std::optional<qint64> minTrainingRemainingSeconds;
    std::optional<qint64> matchHorizonSeconds;
    std::optional<double> energyBelowPercent;
    std::optional<qint64> tacticsUnchangedSeconds;

    static void Fields(auto& field, auto& self) {
        field("campaign_code", self.campaignCode);
        field("event_key", self.eventKey);
        field("kind", self.kind);
        field("duration_seconds", self.durationSeconds);
        field("min_injured_players", self.minInjuredPlayers);
        field("min_training_remaining_seconds", self.minTrainingRemainingSeconds);
        field("match_horizon_seconds", self.matchHorizonSeconds);
        field("energy_below_percent", self.energyBelowPercent);
        field("tactics_unchanged_seconds", self.tacticsUnchangedSeconds);
    }
};

/// The campaigns of the server; without them, or without the server's time, it is no configuration.
struct ContextualOfferConfig {
    std::optional<QList<OfferCampaignThresholds>> campaigns;
    int dailyCap = 0;
    qint64 windowSeconds = 0;
    /// How long after a purchase no offer notification is due.
    qint64 purchaseCooldownSeconds = 0;
    Instant serverTime;

    static void Fields(auto& field, auto& self) {
        field("campaigns", self.campaigns);
        field("daily_cap", self.dailyCap);
        field("window_seconds", self.windowSeconds);
        field("purchase_cooldown_seconds", self.purchaseCooldownSeconds);
        field("server_time", self.serverTime);
    }
};

/// Asks whether an offer may be shown, or its notification scheduled. It names a contextual offer by its activation,
/// or a limited offer of the shop by its package, never both.
struct OfferPresentationRequest {
    /// "contextual_offer" or "limited_offer".
    QString offerSource;
    std::optional<QString> activationId;
    std::optional<QString> shopPackageId;
    /// "popup" or "local_notification_schedule".
    QString surface;
    /// One to 128 characters; a retry of the same presentation sends the same key.
    QString idempotencyKey;

    static void Fields(auto& field, auto& self) {
        field("offer_source", self.offerSource);
        field("activation_id", self.activationId, Json::OmitNull);
        field("shop_package_id", self.shopPackageId, Json::OmitNull);
        field("surface", self.surface);
        field("idempotency_key", self.idempotencyKey);
    }
};

struct OfferPresentationResponse {
    bool allowed = false;
    /// Set when allowed.
    QString presentationId;
    QString reason;
    Instant serverTime;

    static void Fields(auto& field, auto& self) {
        field("allowed", self.allowed);
        field("presentation_id", self.presentationId);
        field("reason", self.reason);
        field("server_time", self.serverTime);
    }
};
