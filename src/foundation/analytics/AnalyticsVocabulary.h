/*
 * Supplies constants for the values that senders put into events, grouped by the argument that
 * they suit, whereas AnalyticsNames.h holds the event names and keys. The event functions take
 * plain QString and check nothing, so it is the use of these constants that keeps the spelling
 * uniform.
 */
#pragma once

#include "platform/core/Strings.h"

namespace AnalyticsMatchResult {
// These suit the result argument of MatchEnd.
inline constexpr auto Win = "win"_L1;
inline constexpr auto Lose = "lose"_L1;
inline constexpr auto Draw = "draw"_L1;
inline constexpr auto Spectate = "spectate"_L1;
} // namespace AnalyticsMatchResult

namespace AnalyticsRewardTypes {
// These suit the reward type of the free reward events.
inline constexpr auto Daily = "daily"_L1;
inline constexpr auto LuckyWheel = "lucky_wheel"_L1;
} // namespace AnalyticsRewardTypes

/// The currencies of real prices.
namespace AnalyticsCurrency {
// IRR counts rials, while price_toman counts tomans of ten rials each: 500000 rials are 50000
// tomans.
inline constexpr auto Irr = "IRR"_L1;
inline constexpr auto Usd = "USD"_L1;
inline constexpr auto Eur = "EUR"_L1;
} // namespace AnalyticsCurrency

/// Whether game currency was earned or spent.
namespace AnalyticsResourceFlow {
// ResourceSource and ResourceSink put these in, so callers choose a function and not a text.
inline constexpr auto Source = "Source"_L1;
inline constexpr auto Sink = "Sink"_L1;
} // namespace AnalyticsResourceFlow

namespace AnalyticsResourceCurrencies {
// These go under the same currency key as the real currency codes, but in resource_flow events.
inline constexpr auto Coin = "Coin"_L1;
inline constexpr auto Cash = "Cash"_L1;
} // namespace AnalyticsResourceCurrencies

/// What game currency was earned from or spent on. The reasons below are the item ids that narrow it down.
namespace AnalyticsResourceItemTypes {
// Without an item id the type is sent twice: "Initial" becomes both item_type and item_id.
inline constexpr auto Initial = "Initial"_L1;
inline constexpr auto Shop = "Shop"_L1;
inline constexpr auto Avatar = "Avatar"_L1;
inline constexpr auto Name = "Name"_L1;
inline constexpr auto Training = "Training"_L1;
inline constexpr auto PurchaseFormation = "PurchaseFormation"_L1;
inline constexpr auto ChangeFormation = "ChangeFormation"_L1;
inline constexpr auto ChangeTactics = "ChangeTactics"_L1;
inline constexpr auto ChangeStyle = "ChangeStyle"_L1;
inline constexpr auto ChangeTackling = "ChangeTackling"_L1;
inline constexpr auto CreateLeague = "CreateLeague"_L1;
inline constexpr auto LeagueReward = "LeagueReward"_L1;
inline constexpr auto MatchReward = "MatchReward"_L1;
inline constexpr auto FreeReward = "FreeReward"_L1;
inline constexpr auto TransferMarket = "TransferMarket"_L1;
inline constexpr auto PlayerCare = "PlayerCare"_L1;
} // namespace AnalyticsResourceItemTypes

namespace AnalyticsTeamSettingReasons {
inline constexpr auto TacticsChange = "tactics_change"_L1;
inline constexpr auto TacklingChange = "tackling_change"_L1;
} // namespace AnalyticsTeamSettingReasons

namespace AnalyticsPlayerCareReasons {
// As an example, item type "PlayerCare" with this id tells energy drinks from clinic treatments.
inline constexpr auto EnergyDrink = "energy_drink"_L1;
inline constexpr auto ClinicTreatment = "clinic_treatment"_L1;
inline constexpr auto FriendlyMatch = "friendly_match"_L1;
} // namespace AnalyticsPlayerCareReasons

namespace AnalyticsTransferReasons {
// The shared prefix keeps these ids recognisable even where the item type isn't shown beside them.
inline constexpr auto MarketBuy = "transfer_market_buy"_L1;
inline constexpr auto MarketSale = "transfer_market_sale"_L1;
inline constexpr auto OfferEscrow = "transfer_offer_escrow"_L1;
inline constexpr auto OfferRefund = "transfer_offer_refund"_L1;
inline constexpr auto InstantAnswer = "transfer_instant_answer"_L1;
inline constexpr auto BuyListRefresh = "transfer_buy_list_refresh"_L1;
inline constexpr auto OfferSlot = "transfer_offer_slot"_L1;
} // namespace AnalyticsTransferReasons
