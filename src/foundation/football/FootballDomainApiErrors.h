/*
 * Defines the JSON error body of a failed request, the error codes as text constants, and the
 * functions that lead from a response to a code or a sentence. Callers holding a response pass it
 * whole, while those that kept only its code and message use the other overloads. Each constant
 * has a sentence in the source file's table. A code added without one shows the server's message
 * or the fallback.
 */
#pragma once

#include "foundation/http/HttpResponse.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"

// TryGetErrorBody returns it only with a non-empty code. The message may still be empty, and
// GetMessage then uses its fallback.
struct ApiErrorBody {
    QString code;
    QString message;
    // Kept as untyped JSON, as no function here depends on its shape.
    JsonValue details;

    static void Fields(auto& field, auto& self) {
        field("code", self.code);
        field("message", self.message);
        field("details", self.details);
    }
};

/// The error codes of the game server, and the sentences that the player reads for them.
namespace FootballDomainApiErrors {

/// None unless the failed answer is an error body with a code.
std::optional<ApiErrorBody> TryGetErrorBody(const HttpResponse& response);

/// Empty without an error body.
QString GetCode(const HttpResponse& response);

/// Our own sentence for the code, else the server's message, else the fallback.
QString GetMessage(const HttpResponse& response, const QString& fallback);
// For callers that no longer have the response. An empty server message counts as missing.
QString GetMessage(const QString& code, const QString& serverMessage, const QString& fallback);
// With two strings the second is the fallback and is returned as it stands. A server message
// belongs in the overload above, which isolates text with digits.
QString GetMessage(const QString& code, const QString& fallback);

// The values are the spellings found in the error body and are matched exactly, so a constant may
// be renamed freely but its text may not change.
inline constexpr auto InvalidRequest = "invalid_request"_L1;
// Concerns the characters typed: the sentence asks for English letters, digits, hyphens or
// underscores.
inline constexpr auto InvalidGiftCode = "invalid_gift_code"_L1;
inline constexpr auto GiftCodeNotFound = "gift_code_not_found"_L1;
inline constexpr auto GiftCodeAlreadyRedeemed = "gift_code_already_redeemed"_L1;
// The gift code's capacity is used up for everyone, whereas GiftCodeAlreadyRedeemed says that this
// player has already had it.
inline constexpr auto GiftCodeExhausted = "gift_code_exhausted"_L1;
inline constexpr auto GiftCodeExpired = "gift_code_expired"_L1;
inline constexpr auto InvalidTeamInstanceId = "invalid_team_instance_id"_L1;
inline constexpr auto InvalidLeagueId = "invalid_league_id"_L1;
inline constexpr auto InvalidTeamId = "invalid_team_id"_L1;
inline constexpr auto InvalidFormationId = "invalid_formation_id"_L1;
inline constexpr auto InvalidSelectedInstanceId = "invalid_selected_instance_id"_L1;
inline constexpr auto InvalidOccupancyRange = "invalid_occupancy_range"_L1;
inline constexpr auto InvalidTrainingCategory = "invalid_training_category"_L1;
// Also compared with the raw error text of an answer without a body, and its sentence serves for a
// bare 401.
inline constexpr auto Unauthorized = "unauthorized"_L1;
inline constexpr auto Forbidden = "forbidden"_L1;
inline constexpr auto NotFound = "not_found"_L1;
inline constexpr auto PlayerProfileNotFound = "player_profile_not_found"_L1;
inline constexpr auto TeamNotFound = "team_not_found"_L1;
inline constexpr auto TeamInstanceNotFound = "team_instance_not_found"_L1;
inline constexpr auto FormationNotFound = "formation_not_found"_L1;
inline constexpr auto PlayerInstanceNotFound = "player_instance_not_found"_L1;
inline constexpr auto LeagueInstanceNotFound = "league_instance_not_found"_L1;
inline constexpr auto NoTeamInLeagueInstance = "no_team_in_league_instance"_L1;
inline constexpr auto ContractOrLeagueNotFound = "contract_or_league_not_found"_L1;
// FootballActionFailure::IsShortfall tests for this code alone.
inline constexpr auto InsufficientFunds = "insufficient_funds"_L1;
inline constexpr auto FormationLocked = "formation_locked"_L1;
// This and the next three say that a free change is not available yet. They do not count as a
// shortfall.
inline constexpr auto FormationChangeRequiresPayment = "formation_change_requires_payment"_L1;
inline constexpr auto TacticChangeRequiresPayment = "tactic_change_requires_payment"_L1;
inline constexpr auto PlaystyleChangeRequiresPayment = "playstyle_change_requires_payment"_L1;
inline constexpr auto TacklingChangeRequiresPayment = "tackling_change_requires_payment"_L1;
inline constexpr auto InvalidArrangement = "invalid_arrangement"_L1;
inline constexpr auto PlayerInTraining = "player_in_training"_L1;
inline constexpr auto PlayerOnMarket = "player_on_market"_L1;
inline constexpr auto PlayerInjured = "player_injured"_L1;
inline constexpr auto PlayerSuspended = "player_suspended"_L1;
inline constexpr auto NoEnergyToRestore = "no_energy_to_restore"_L1;
inline constexpr auto PlayerNotInjured = "player_not_injured"_L1;
inline constexpr auto EnergyDrinkLimitReached = "energy_drink_limit_reached"_L1;
inline constexpr auto LineupLocked = "lineup_locked"_L1;
inline constexpr auto PlayerHasOpenContract = "player_has_open_contract"_L1;
// Another player has already chosen the team. It says nothing of the squad's size.
inline constexpr auto TeamNotEmpty = "team_not_empty"_L1;
inline constexpr auto ContractTeamInstanceMismatch = "contract_team_instance_mismatch"_L1;
inline constexpr auto SeasonResultNotAvailable = "season_result_not_available"_L1;
inline constexpr auto ContractNotSettlementPending = "contract_not_settlement_pending"_L1;
inline constexpr auto SeasonAlreadyAcknowledged = "season_already_acknowledged"_L1;
inline constexpr auto TrainingSlotBusy = "training_slot_busy"_L1;
inline constexpr auto PlayerAlreadyTraining = "player_already_training"_L1;
// The footballer's position does not suit the training, while InvalidTrainingCategory rejects the
// category itself.
inline constexpr auto TrainingCategoryMismatch = "training_category_mismatch"_L1;
inline constexpr auto NoLineupReplacement = "no_lineup_replacement"_L1;
inline constexpr auto TrainingNotComplete = "training_not_complete"_L1;
inline constexpr auto NoActiveTraining = "no_active_training"_L1;
inline constexpr auto InternalError = "internal_error"_L1;
inline constexpr auto InvalidMatchId = "invalid_match_id"_L1;
inline constexpr auto MatchNotFound = "match_not_found"_L1;
inline constexpr auto MatchNotWatchable = "match_not_watchable"_L1;
// A passing state: the sentence asks to try again in a few moments. MatchNotWatchable means that
// the match has not started.
inline constexpr auto MatchLogPending = "match_log_pending"_L1;
inline constexpr auto FriendlyDisabled = "friendly_disabled"_L1;
inline constexpr auto FriendlyLeagueMatchInProgress = "friendly_league_match_in_progress"_L1;
// Stands for a friendly that has not been watched yet, which the player is asked to see first.
inline constexpr auto FriendlyInProgress = "friendly_in_progress"_L1;
inline constexpr auto FriendlyNoOpponent = "friendly_no_opponent"_L1;
inline constexpr auto FriendlyLineupIncomplete = "friendly_lineup_incomplete"_L1;
inline constexpr auto FriendlySimulationPending = "friendly_simulation_pending"_L1;
// The sentence says that the cost was returned and that a retry is possible. For
// FriendlySimulationPending it only asks to wait.
inline constexpr auto FriendlySimulationFailed = "friendly_simulation_failed"_L1;
inline constexpr auto FriendlyMatchNotFound = "friendly_match_not_found"_L1;

} // namespace FootballDomainApiErrors
