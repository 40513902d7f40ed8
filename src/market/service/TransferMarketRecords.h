#pragma once

#include "foundation/wallet/WalletDto.h"
#include "platform/core/Strings.h"

/// The values of MarketUpdateDto::kind.
namespace MarketUpdateKinds {

inline constexpr auto ListingSold = "listing_sold"_L1;
inline constexpr auto ListingExpired = "listing_expired"_L1;
inline constexpr auto ListingCancelled = "listing_cancelled"_L1;
inline constexpr auto OfferWon = "offer_won"_L1;
inline constexpr auto OfferRejected = "offer_rejected"_L1;
inline constexpr auto OfferExpired = "offer_expired"_L1;

} // namespace MarketUpdateKinds

/// A player who has joined the team. Unlike the market's other records, its wire names are PascalCase.
struct PlayerInstanceDto {
    QString Id;
    QString PlayerId;
    QString Name;
    /// The photo is this followed by the name and ".png".
    QString ImageUrl;
    QString Position;
    float Power = 0;
    int Age = 0;
    int Form = 0;

    static void Fields(auto& field, auto& self) {
        field("ID", self.Id);
        field("PlayerID", self.PlayerId);
        field("Name", self.Name);
        field("ImageURL", self.ImageUrl);
        field("Position", self.Position);
        field("Power", self.Power);
        field("Age", self.Age);
        field("Form", self.Form);
    }
};

/// One listing of the team's buy list. Its amounts are in the unit of its currency.
struct BuyListSlotDto {
    QString listingId;
    QString name;
    /// The photo is this followed by the name and ".png".
    QString imageUrl;
    QString position;
    /// "GK", "DEF", "MID" or "ATT"; when empty, the position decides.
    QString positionBucket;
    float power = 0;
    int age = 0;
    int starTier = 0;
    /// The instant-buy price, and the upper bound of every bid.
    qint64 price = 0;
    /// What the lowest bid is worked out from while `minOffer` is not set.
    qint64 formulaPrice = 0;
    /// Not set at 0 or less.
    qint64 minOffer = 0;
    /// None at 0 or less.
    qint64 highestOfferAmount = 0;
    QString currency;
    bool isSystem = false;
    bool isStar = false;
    bool isSuperstar = false;
    bool isDiscounted = false;
    std::optional<int> discountPercent;
    QString superstarCampaignId;
    /// None for a listing that doesn't expire.
    std::optional<Instant> expiresAt;
    /// The earlier price, struck through when above `price`.
    std::optional<qint64> displayPrice;
    /// "offer" or "instant_buy"; when empty, instant buy for a star and offers for anyone else.
    QString saleMode;

    static void Fields(auto& field, auto& self) {
        field("listing_id", self.listingId);
        field("name", self.name);
        field("image_url", self.imageUrl);
        field("position", self.position);
        field("position_bucket", self.positionBucket);
        field("power", self.power);
        field("age", self.age);
        field("star_tier", self.starTier);
        field("price", self.price);
        field("formula_price", self.formulaPrice);
        field("min_offer", self.minOffer);
        field("highest_offer_amount", self.highestOfferAmount);
        field("currency", self.currency);
        field("is_system", self.isSystem);
        field("is_star", self.isStar);
        field("is_superstar", self.isSuperstar);
        field("is_discounted", self.isDiscounted);
        field("discount_percent", self.discountPercent);
        field("superstar_campaign_id", self.superstarCampaignId);
        field("expires_at", self.expiresAt);
        field("display_price", self.displayPrice);
        field("sale_mode", self.saleMode);
    }
};

struct BuyListDto {
    QString teamInstanceId;
    /// In the order in which they are shown. Named apart from the wire, as Qt's `slots` is a keyword.
    QList<BuyListSlotDto> listingSlots;
    /// When the server renews the list by itself.
    Instant refreshAt;
    int refreshIntervalSec = 0;
    int refreshCostCoins = 0;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("slots", self.listingSlots);
        field("refresh_at", self.refreshAt);
        field("refresh_interval_sec", self.refreshIntervalSec);
        field("refresh_cost_coins", self.refreshCostCoins);
        field("wallet", self.wallet);
    }
};

struct BuyResponseDto {
    QString listingId;
    /// None when nobody joined.
    std::optional<PlayerInstanceDto> playerInstance;
    qint64 amountPaid = 0;
    QString currency;
    /// A text on the wire, unlike every other amount.
    QString balanceAfter;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("listing_id", self.listingId);
        field("player_instance", self.playerInstance);
        field("amount_paid", self.amountPaid);
        field("currency", self.currency);
        field("balance_after", self.balanceAfter);
        field("wallet", self.wallet);
    }
};

/// One of the team's own bids. Its amount is held in escrow while it is open.
struct OfferDto {
    QString offerId;
    QString listingId;
    QString playerName;
    qint64 amount = 0;
    QString currency;
    /// "pending" while open, "accepted" once it has won the player.
    QString status;
    std::optional<Instant> resolveAt;
    bool isSystemOffer = false;
    bool canWithdraw = false;
    /// When absent, the bid's card decides by `isSystemOffer`.
    std::optional<bool> canInstantAnswer;

    static void Fields(auto& field, auto& self) {
        field("offer_id", self.offerId);
        field("listing_id", self.listingId);
        field("player_name", self.playerName);
        field("amount", self.amount);
        field("currency", self.currency);
        field("status", self.status);
        field("resolve_at", self.resolveAt);
        field("is_system_offer", self.isSystemOffer);
        field("can_withdraw", self.canWithdraw);
        field("can_instant_answer", self.canInstantAnswer);
    }
};

namespace OfferStatus {
inline constexpr auto Pending = "pending"_L1;
inline constexpr auto Accepted = "accepted"_L1;
} // namespace OfferStatus

struct SubmitOfferResponseDto {
    std::optional<OfferDto> offer;
    /// After the escrow.
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("offer", self.offer);
        field("wallet", self.wallet);
    }
};

/// The answer to withdrawing a bid, to an instant answer and to accepting an incoming offer.
struct ResolveOfferResponseDto {
    std::optional<OfferDto> offer;
    bool accepted = false;
    std::optional<PlayerInstanceDto> playerInstance;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("offer", self.offer);
        field("accepted", self.accepted);
        field("player_instance", self.playerInstance);
        field("wallet", self.wallet);
    }
};

/// A bare array on the wire.
using OffersListDto = QList<OfferDto>;

/// How many bids the team may have open at once.
struct OfferSlotsDto {
    QString teamInstanceId;
    int baseSlots = 0;
    int extraSlots = 0;
    int totalSlots = 0;
    int pendingOffers = 0;
    bool canBuySlot = false;
    int slotCostCoins = 0;
    int instantAnswerCostCoins = 0;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("base_slots", self.baseSlots);
        field("extra_slots", self.extraSlots);
        field("total_slots", self.totalSlots);
        field("pending_offers", self.pendingOffers);
        field("can_buy_slot", self.canBuySlot);
        field("slot_cost_coins", self.slotCostCoins);
        field("instant_answer_cost_coins", self.instantAnswerCostCoins);
        field("wallet", self.wallet);
    }
};

/// The server's advice for listing one of the team's players.
struct SellSuggestionDto {
    QString playerInstanceId;
    qint64 suggestedAsk = 0;
    qint64 minAsk = 0;
    qint64 maxAsk = 0;
    /// The game's own price for the player.
    qint64 formulaPrice = 0;
    /// A fraction of the ask: 0.05 is 5 %.
    float feePct = 0;
    QString currency;
    QList<int> durationsHours;

    static void Fields(auto& field, auto& self) {
        field("player_instance_id", self.playerInstanceId);
        field("suggested_ask", self.suggestedAsk);
        field("min_ask", self.minAsk);
        field("max_ask", self.maxAsk);
        field("formula_price", self.formulaPrice);
        field("fee_pct", self.feePct);
        field("currency", self.currency);
        field("durations_hours", self.durationsHours);
    }
};

/// A bid made on one of the team's listings.
struct IncomingOfferDto {
    QString offerId;
    qint64 amount = 0;
    QString status;
    std::optional<Instant> resolveAt;
    bool isSystemOffer = false;
    bool canWithdraw = false;

    static void Fields(auto& field, auto& self) {
        field("offer_id", self.offerId);
        field("amount", self.amount);
        field("status", self.status);
        field("resolve_at", self.resolveAt);
        field("is_system_offer", self.isSystemOffer);
        field("can_withdraw", self.canWithdraw);
    }
};

/// One of the team's own listings.
struct ListingViewDto {
    QString listingId;
    QString playerName;
    float power = 0;
    qint64 askAmount = 0;
    qint64 formulaPrice = 0;
    /// What a sale at the ask would cost in fees.
    qint64 feePreview = 0;
    QString currency;
    /// "active" while on sale.
    QString status;
    std::optional<Instant> expiresAt;
    QList<IncomingOfferDto> offers;

    static void Fields(auto& field, auto& self) {
        field("listing_id", self.listingId);
        field("player_name", self.playerName);
        field("power", self.power);
        field("ask_amount", self.askAmount);
        field("formula_price", self.formulaPrice);
        field("fee_preview", self.feePreview);
        field("currency", self.currency);
        field("status", self.status);
        field("expires_at", self.expiresAt);
        field("offers", self.offers);
    }
};

namespace ListingStatus {
inline constexpr auto Active = "active"_L1;
} // namespace ListingStatus

/// Something that happened in the market while the coach was away.
struct MarketUpdateDto {
    /// One of MarketUpdateKinds.
    QString kind;
    QString listingId;
    QString offerId;
    QString playerInstanceId;
    QString playerName;
    QString currency;
    qint64 amount = 0;
    qint64 feeAmount = 0;
    /// What the event credited to the team, and why.
    qint64 resourceDelta = 0;
    QString resourceReason;
    Instant occurredAt;

    static void Fields(auto& field, auto& self) {
        field("kind", self.kind);
        field("listing_id", self.listingId);
        field("offer_id", self.offerId);
        field("player_instance_id", self.playerInstanceId);
        field("player_name", self.playerName);
        field("currency", self.currency);
        field("amount", self.amount);
        field("fee_amount", self.feeAmount);
        field("resource_delta", self.resourceDelta);
        field("resource_reason", self.resourceReason);
        field("occurred_at", self.occurredAt);
    }
};

struct MarketUpdatesDto {
    QString teamInstanceId;
    QList<MarketUpdateDto> updates;
    std::optional<WalletDto> wallet;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("updates", self.updates);
        field("wallet", self.wallet);
    }
};

struct AckUpdatesResponseDto {
    int listingsAcked = 0;
    int offersAcked = 0;

    static void Fields(auto& field, auto& self) {
        field("listings_acked", self.listingsAcked);
        field("offers_acked", self.offersAcked);
    }
};

/// The details of a "shop_shortfall" refusal.
struct ShopShortfallDto {
    QString currency;
    qint64 amountShort = 0;
    qint64 required = 0;
    QString shopDeepLink;

    static void Fields(auto& field, auto& self) {
        field("currency", self.currency);
        field("amount_short", self.amountShort);
        field("required", self.required);
        field("shop_deep_link", self.shopDeepLink);
    }
};
