#pragma once

#include "foundation/profile/PlayerProfileDto.h"
#include "foundation/wallet/WalletRewardDto.h"
#include "platform/core/Strings.h"
#include "shop/service/ContextualOfferDto.h"

/// The values of ShopPackageDto::packageType that the game reads.
namespace ShopPackageTypes {

inline constexpr auto LimitedOffer = "limited_offer"_L1;
/// A card that the offers feature made of a contextual offer.
inline constexpr auto ContextualOffer = "contextual_offer"_L1;

} // namespace ShopPackageTypes

struct ShopPackageCostDto {
    /// The currency of a price in the game's own money.
    QString currencyCode;
    std::optional<qint64> amount;
    /// Set for a pack paid in the store, empty for one paid in the game's money.
    QString iapProductId;

    static void Fields(auto& field, auto& self) {
        field("currency_code", self.currencyCode);
        field("amount", self.amount);
        field("iap_product_id", self.iapProductId);
    }
};

/// One thing that a pack grants: a currency or an avatar.
struct ShopPackageItemDto {
    QString currencyCode;
    QString currencyName;
    qint64 amount = 0;
    /// The picture of an avatar.
    std::optional<AvatarConfig> config;

    static void Fields(auto& field, auto& self) {
        field("currency_code", self.currencyCode);
        field("currency_name", self.currencyName);
        field("amount", self.amount);
        field("config", self.config);
    }
};

struct ShopPackageDto {
    /// The pack's identity, in purchase paths and as a store purchase's package code.
    QString code;
    QString name;
    QString description;
    QString packageType;
    std::optional<ShopPackageCostDto> cost;
    QList<ShopPackageItemDto> items;
    bool owned = false;
    bool purchased = false;
    bool oneTimePurchase = false;
    int sortOrder = 0;
    QString badge;
    /// In toman, for a pack paid in the store.
    std::optional<qint64> price;
    std::optional<int> discountPercent;
    /// In toman, before the discount.
    std::optional<qint64> originalPrice;

    /// The store's product, empty for a pack paid in the game's money.
    QString IapProductId() const { return cost ? cost->iapProductId : QString(); }

    static void Fields(auto& field, auto& self) {
        field("code", self.code);
        field("name", self.name);
        field("description", self.description);
        field("package_type", self.packageType);
        field("cost", self.cost);
        field("items", self.items);
        field("owned", self.owned);
        field("purchased", self.purchased);
        field("one_time_purchase", self.oneTimePurchase);
        field("sort_order", self.sortOrder);
        field("badge", self.badge);
        field("price", self.price);
        field("discount_percent", self.discountPercent);
        field("original_price", self.originalPrice);
    }
};

struct ShopPackagesResponseDto {
    QList<ShopPackageDto> packages;

    static void Fields(auto& field, auto& self) { field("packages", self.packages); }
};

/// A card of a limited-time offer: a pack with its window of sale.
struct LimitedOfferDto : ShopPackageDto {
    QString shopPackageId;
    /// Only on the cards that the offers feature builds; never on the wire.
    std::optional<ContextualOfferDto> contextualOffer;
    /// The earliest instant when missing.
    Instant startsAt;
    Instant expiresAt;

    static void Fields(auto& field, auto& self) {
        ShopPackageDto::Fields(field, self);
        field("shop_package_id", self.shopPackageId);
        field("starts_at", self.startsAt);
        field("expires_at", self.expiresAt);
    }
};

struct LimitedOffersResponseDto {
    std::optional<Instant> serverTime;
    QList<LimitedOfferDto> offers;

    static void Fields(auto& field, auto& self) {
        field("server_time", self.serverTime);
        field("offers", self.offers);
    }
};

/// An avatar that the player owns: the same fields as the equipped one, whose "code" is the avatar's currency code.
using OwnedAvatarDto = EquippedAvatarDto;

struct AvatarShopDto {
    QList<ShopPackageDto> packages;
    QList<OwnedAvatarDto> ownedAvatars;
    std::optional<EquippedAvatarDto> equippedAvatar;

    static void Fields(auto& field, auto& self) {
        field("packages", self.packages);
        field("owned_avatars", self.ownedAvatars);
        field("equipped_avatar", self.equippedAvatar);
    }
};

/// The shop is left as it is, and the wallet unapplied: the caller applies what it needs.
struct PurchaseAvatarShopResultDto {
    std::optional<AvatarShopDto> shop;
    std::optional<PlayerProfileDto> profile;

    static void Fields(auto& field, auto& self) {
        field("shop", self.shop);
        field("profile", self.profile);
    }
};

struct SelectAvatarResultDto {
    std::optional<PlayerProfileDto> profile;

    static void Fields(auto& field, auto& self) { field("profile", self.profile); }
};

struct GiftCodeRewardPackageDto {
    QString id;
    QString code;
    QString name;
    /// None when the answer left the list out.
    std::optional<QList<WalletRewardDto>> items;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("code", self.code);
        field("name", self.name);
        field("items", self.items);
    }
};

/// The answer to a redeemed gift code: what it gave, and the wallet after it.
struct RedeemGiftCodeDto {
    QString code;
    std::optional<GiftCodeRewardPackageDto> rewardPackage;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("code", self.code);
        field("reward_package", self.rewardPackage);
        field("wallet", self.wallet);
    }
};
