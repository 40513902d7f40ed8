#pragma once

#include "foundation/events/EventService.h"
#include "foundation/profile/PlayerProfileDto.h"
#include "foundation/purchases/IapStore.h"

#include <QString>

#include <optional>

struct LimitedOfferDto;

/// A product as the store describes it. `price` is the store's own text, in rial.
struct IapProductInfo {
    QString productId;
    QString title;
    QString description;
    QString price;
    QString type;
};

/// The store's proof of a payment.
struct IapPurchaseReceipt {
    IapStore store = IapStore::Unknown;
    QString productId;
    QString purchaseToken;
    QString orderId;
    QString packageName;
    qint64 purchaseTime = 0;
    /// The store's signed purchase data, unchanged.
    QString originalJson;
    QString signature;
    /// The shop package code that the purchase was started with.
    QString developerPayload;
};

/// The offer that a purchase was made from. It rides with the purchase to the device's records and the funnel.
struct OfferPurchaseMetadata {
    /// "contextual_offer" or "limited_offer".
    std::optional<QString> source;
    std::optional<QString> offerType;
    std::optional<QString> activationId;
    std::optional<QString> packageCode;
    std::optional<QString> currencyCode;
    qint64 rewardAmount = 0;

    /// What a purchase of the card carries: the contextual offer that it was made of, or the limited offer itself.
    static OfferPurchaseMetadata From(const LimitedOfferDto& offer);

    static void Fields(auto& field, auto& self) {
        field("source", self.source);
        field("offerType", self.offerType);
        field("activationId", self.activationId);
        field("packageCode", self.packageCode);
        field("currencyCode", self.currencyCode);
        field("rewardAmount", self.rewardAmount);
    }
};

enum class IapPurchaseStatus { Succeeded = 0, Canceled = 1, Failed = 2, NotSupported = 3, StoreNotReady = 4 };

/// Every way a purchase can end. `Succeeded` includes a payment that the server hasn't verified yet.
struct IapPurchaseFlowResult {
    IapPurchaseStatus status = IapPurchaseStatus::Failed;
    QString errorMessage;
    std::optional<IapPurchaseReceipt> receipt;
    /// The server has verified and credited the purchase.
    bool verified = false;
    std::optional<PlayerProfileDto> profile;

    bool IsSuccess() const { return status == IapPurchaseStatus::Succeeded; }
    bool IsCanceled() const { return status == IapPurchaseStatus::Canceled; }
};

/// One earlier purchase verified again at menu start.
struct IapPendingVerificationResult {
    QString productId;
    QString packageCode;
    bool success = false;
    QString errorMessage;
    std::optional<PlayerProfileDto> profile;
};

struct VerifyIapPurchaseRequestDto {
    std::optional<QString> store;
    std::optional<QString> orderId;
    std::optional<QString> purchaseToken;

    static void Fields(auto& field, auto& self) {
        field("store", self.store);
        field("order_id", self.orderId);
        field("purchase_token", self.purchaseToken);
    }
};

struct VerifyIapPurchaseResultDto {
    /// Its wallet is the balance to show.
    std::optional<PlayerProfileDto> profile;
    bool bypassed = false;
    /// The store's purchase is to be consumed now.
    bool shouldConsume = false;

    static void Fields(auto& field, auto& self) {
        field("profile", self.profile);
        field("bypassed", self.bypassed);
        field("should_consume", self.shouldConsume);
    }
};

/// A purchase has been verified for the first time on this device.
struct IapPurchaseVerifiedEvent : IEvent {
    IapPurchaseReceipt receipt;
    QString packageCode;
    std::optional<PlayerProfileDto> profile;
};
