#pragma once

#include "platform/json/Json.h"

/// An offer that the offers feature made for one situation of the coach's. The shop reads it only from the cards that
/// the offers feature builds of it.
struct ContextualOfferDto {
    /// "iap" or "reminder".
    QString kind;
    QString activationId;
    QString offerType;
    QString packageCode;
    QString iapProductId;
    QString currencyCode;
    std::optional<qint64> rewardAmount;
    std::optional<Instant> startedAt;
    std::optional<Instant> expiresAt;

    static void Fields(auto& field, auto& self) {
        field("kind", self.kind);
        field("activation_id", self.activationId);
        field("offer_type", self.offerType);
        field("package_code", self.packageCode);
        field("iap_product_id", self.iapProductId);
        field("currency_code", self.currencyCode);
        field("reward_amount", self.rewardAmount);
        field("started_at", self.startedAt);
        field("expires_at", self.expiresAt);
    }
};
