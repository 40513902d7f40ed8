/*
 * Holds the texts of event names, parameter keys and profile attributes, one namespace for each
 * kind, from which AnalyticsEvents and AnalyticsProfile draw. They are compile-time Latin-1 views
 * that become QString when an event is built, so text outside Latin-1 doesn't belong here. A
 * constant can be renamed freely, but a changed text changes what is reported, and data gathered
 * under the old text no longer lines up with the new.
 */
#pragma once

#include "platform/core/Strings.h"

// The names on the wire. Senders build their events with AnalyticsEvents instead.

namespace AnalyticsEventNames {
// This name and the next three go with events that carry product_id, store and package_code.
inline constexpr auto PurchaseStarted = "purchase_started"_L1;
inline constexpr auto PurchaseCompleted = "purchase_completed"_L1;
inline constexpr auto PurchaseFailed = "purchase_failed"_L1;
inline constexpr auto PurchaseVerified = "purchase_verified"_L1;
inline constexpr auto StoreOpen = "store_open"_L1;
// Carries no store, unlike purchase_started, and has a package type instead.
inline constexpr auto PurchaseInitiated = "purchase_initiated"_L1;
inline constexpr auto FirstPurchase = "first_purchase"_L1;
inline constexpr auto OnboardingClickStart = "onboarding_click_start"_L1;
inline constexpr auto LeagueListView = "league_list_view"_L1;
inline constexpr auto LeagueSelect = "league_select"_L1;
inline constexpr auto TeamListView = "team_list_view"_L1;
inline constexpr auto TeamSelect = "team_select"_L1;
inline constexpr auto ContractView = "contract_view"_L1;
inline constexpr auto ContractSigned = "contract_signed"_L1;
inline constexpr auto LineupChanged = "lineup_changed"_L1;
inline constexpr auto TacticsUpdated = "tactics_updated"_L1;
inline constexpr auto PlayerTrainStart = "player_train_start"_L1;
inline constexpr auto PlayerTrainComplete = "player_train_complete"_L1;
inline constexpr auto AvatarChange = "avatar_change"_L1;
inline constexpr auto FreeRewardOpen = "free_reward_open"_L1;
inline constexpr auto FreeRewardEarned = "free_reward_earned"_L1;
inline constexpr auto FreeRewardDismissed = "free_reward_dismissed"_L1;
inline constexpr auto FreeRewardClaimed = "free_reward_claimed"_L1;
// One name for currency earned and spent; flow_type tells which.
inline constexpr auto ResourceFlow = "resource_flow"_L1;
// AnalyticsEvents has no function that returns this event directly; its Profile returns a builder
// for profile updates.
inline constexpr auto UserProfile = "user_profile"_L1;
// One name for all the events made from a list of parts; event_id tells them apart.
inline constexpr auto DesignEvent = "design_event"_L1;
inline constexpr auto AppLaunch = "app_launch"_L1;
inline constexpr auto Registration = "registration"_L1;
inline constexpr auto TutorialStart = "tutorial_start"_L1;
inline constexpr auto TutorialStep = "tutorial_step"_L1;
inline constexpr auto TutorialComplete = "tutorial_complete"_L1;
inline constexpr auto MatchStart = "match_start"_L1;
inline constexpr auto MatchEnd = "match_end"_L1;
inline constexpr auto OfferPopupOpen = "offer_popup_open"_L1;
inline constexpr auto MarketPlayerOffers = "market_player_offers"_L1;
inline constexpr auto OfferCardShown = "offer_card_shown"_L1;
// This name and the next put the direction into the event's name, where resource_flow puts it into
// flow_type.
inline constexpr auto CurrencyEarned = "currency_earned"_L1;
inline constexpr auto CurrencySpent = "currency_spent"_L1;
} // namespace AnalyticsEventNames

namespace AnalyticsParams {
// The keys within one event have to differ, as AnalyticsEvent::With replaces the value of a key
// that is already set. Different events may share a key: league_id serves the league, team list,
// contract and offer card events.
inline constexpr auto ProductId = "product_id"_L1;
inline constexpr auto Store = "store"_L1;
inline constexpr auto PackageCode = "package_code"_L1;
inline constexpr auto OrderId = "order_id"_L1;
// Holds a single type, whereas offer_types holds several joined by commas.
inline constexpr auto OfferType = "offer_type"_L1;
inline constexpr auto OfferContext = "offer_context"_L1;
inline constexpr auto OfferTypes = "offer_types"_L1;
inline constexpr auto ListingId = "listing_id"_L1;
inline constexpr auto DiscountPercent = "discount_percent"_L1;
// Left out of an offer card event that has no original price, so its absence is normal.
inline constexpr auto OriginalPrice = "original_price"_L1;
inline constexpr auto Reason = "reason"_L1;
// Shared by the paid purchase events, where the currency goes with it, and by offer cards, which
// set no currency.
inline constexpr auto Price = "price"_L1;
// Holds the currency code of a real price in purchase events, but a game currency in
// resource_flow; the event's name tells which.
inline constexpr auto Currency = "currency"_L1;
inline constexpr auto PackageType = "package_type"_L1;
// Present only for a price above zero.
inline constexpr auto PriceToman = "price_toman"_L1;
inline constexpr auto ErrorCode = "error_code"_L1;
inline constexpr auto LeagueId = "league_id"_L1;
inline constexpr auto TeamId = "team_id"_L1;
inline constexpr auto LeagueCount = "league_count"_L1;
inline constexpr auto TeamCount = "team_count"_L1;
inline constexpr auto TeamStarCount = "team_star_count"_L1;
inline constexpr auto TeamPower = "team_power"_L1;
inline constexpr auto ContractDurationDays = "contract_duration_days"_L1;
inline constexpr auto TargetMission = "target_mission"_L1;
inline constexpr auto TargetRank = "target_rank"_L1;
inline constexpr auto Formation = "formation"_L1;
inline constexpr auto PassingStyle = "passing_style"_L1;
inline constexpr auto PlayStyle = "play_style"_L1;
inline constexpr auto TacklingStyle = "tackling_style"_L1;
inline constexpr auto PlayerId = "player_id"_L1;
inline constexpr auto PlayerPosition = "player_position"_L1;
inline constexpr auto TrainingSlot = "training_slot"_L1;
inline constexpr auto CurrentPower = "current_power"_L1;
inline constexpr auto PowerGained = "power_gained"_L1;
inline constexpr auto NewPower = "new_power"_L1;
inline constexpr auto SkippedWithPremium = "skipped_with_premium"_L1;
inline constexpr auto AvatarId = "avatar_id"_L1;
inline constexpr auto IsPremium = "is_premium"_L1;
inline constexpr auto RewardType = "reward_type"_L1;
// The constant and its text differ: the key sent is event_id, and it holds the parts joined by
// colons.
inline constexpr auto DesignEventId = "event_id"_L1;
inline constexpr auto FlowType = "flow_type"_L1;
inline constexpr auto ItemType = "item_type"_L1;
// Repeats item_type when the sender gives no id.
inline constexpr auto ItemId = "item_id"_L1;
inline constexpr auto Amount = "amount"_L1;
inline constexpr auto Version = "version"_L1;
inline constexpr auto NetworkType = "network_type"_L1;
inline constexpr auto Method = "method"_L1;
inline constexpr auto Status = "status"_L1;
inline constexpr auto SequenceId = "sequence_id"_L1;
inline constexpr auto StepNumber = "step_number"_L1;
inline constexpr auto CurrencyType = "currency_type"_L1;
// This is the key "source", not to be mixed up with "Source", a value of flow_type.
inline constexpr auto EarnedSource = "source"_L1;
inline constexpr auto SpentOn = "spent_on"_L1;
inline constexpr auto MatchId = "match_id"_L1;
inline constexpr auto OpponentName = "opponent_name"_L1;
// Flags such as this one travel as the texts "true" and "false", not as 1 and 0.
inline constexpr auto IsHome = "is_home"_L1;
inline constexpr auto Result = "result"_L1;
inline constexpr auto Score = "score"_L1;
inline constexpr auto DurationSec = "duration_sec"_L1;
inline constexpr auto WatchedToEnd = "watched_to_end"_L1;
} // namespace AnalyticsParams

namespace AnalyticsProfileAttributes {
inline constexpr auto ProfileId = "profile_id"_L1;
inline constexpr auto CoachLevel = "coach_level"_L1;
inline constexpr auto TrophyCount = "trophy_count"_L1;
// ReportSnapshot and ReportBalance both write this attribute and the next, so the later report
// updates the same balances.
inline constexpr auto CoinBalance = "coin_balance"_L1;
inline constexpr auto CashBalance = "cash_balance"_L1;
inline constexpr auto CurrentTeam = "current_team"_L1;
inline constexpr auto ActiveTag = "active_tag"_L1;
inline constexpr auto PreferredTactic = "preferred_tactic"_L1;
} // namespace AnalyticsProfileAttributes
