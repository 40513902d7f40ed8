/*
 * Describes whether a team may play a friendly now, at what price, and what stands in the way. The
 * launcher reads HasInFlight first, then `available`, then the reason, and last the tier values.
 * Blockers arrive in two ways, inside the status or in the error body of a refused payment, and
 * share one record so that both can be shown alike.
 */
#pragma once

#include "platform/core/Strings.h"
#include "platform/json/Json.h"

namespace FriendlyUnavailableReason {

inline constexpr auto Disabled = "disabled"_L1;
inline constexpr auto InProgress = "in_progress"_L1;
inline constexpr auto LeagueMatchInProgress = "league_match_in_progress"_L1;
inline constexpr auto LineupNotReady = "lineup_not_ready"_L1;

} // namespace FriendlyUnavailableReason

namespace FriendlyBlockerReason {

// LowEnergy and Injured also choose a remedy in the launcher, if all blockers share that reason;
// the others only choose a text.
inline constexpr auto Injured = "injured"_L1;
inline constexpr auto Suspended = "suspended"_L1;
inline constexpr auto LowEnergy = "low_energy"_L1;
inline constexpr auto InTraining = "in_training"_L1;
inline constexpr auto OnMarket = "on_market"_L1;
inline constexpr auto Missing = "missing"_L1;

} // namespace FriendlyBlockerReason

/// A footballer, or an empty slot, that keeps the line-up from playing.
struct FriendlyLineupBlockerDto {
    QString playerInstanceId;
    QString name;
    QString reason;
    // Empty where the server sends no value, which differs from a real 0.
    std::optional<int> matchesRemaining;
    std::optional<int> energy;
    std::optional<int> requiredEnergy;
    QString slot;

    static void Fields(auto& field, auto& self) {
        field("player_instance_id", self.playerInstanceId);
        field("name", self.name);
        field("reason", self.reason);
        field("matches_remaining", self.matchesRemaining);
        field("energy", self.energy);
        field("required_energy", self.requiredEnergy);
        field("slot", self.slot);
    }
};

struct FriendlyLineupBlockerDetailsDto {
    QList<FriendlyLineupBlockerDto> blockers;

    static void Fields(auto& field, auto& self) { field("blockers", self.blockers); }
};

// The shape of a refusal's body, with the blockers one level down in `details`.
struct FriendlyLineupErrorBody {
    QString code;
    QString message;
    FriendlyLineupBlockerDetailsDto details;

    static void Fields(auto& field, auto& self) {
        field("code", self.code);
        field("message", self.message);
        field("details", self.details);
    }
};

struct FriendlyStatusDto {
    // Starts as false, so a status without this field doesn't permit a friendly.
    bool available = false;
    qint64 price = 0;
    QString currencyCode;
    int matchesPlayed = 0;
    /// The number of friendlies played at which the price rises.
    std::optional<int> nextTierAt;
    std::optional<qint64> nextTierPrice;
    QString unavailableReason;
    QString inFlightFriendlyId;
    QList<FriendlyLineupBlockerDto> lineupBlockers;

    bool IsDisabled() const { return !available && unavailableReason == FriendlyUnavailableReason::Disabled; }

    /// A friendly has been paid for but not watched yet.
    bool HasInFlight() const {
        // Needs the id as well as the reason, since the id is what the launcher passes on to watch
        // the match.
        return unavailableReason == FriendlyUnavailableReason::InProgress && !inFlightFriendlyId.isEmpty();
    }

    // Both the threshold and its price must be known, as the price warning states the new price.
    bool HasNextTier() const { return nextTierAt && nextTierPrice; }
    // With nextTierAt 5, 3 matches played give 2, and 7 give 0 rather than -2. Without a next tier
    // the result is also 0, so callers must ask HasNextTier first.
    qint64 MatchesUntilNextTier() const {
        return HasNextTier() ? std::max(qint64(*nextTierAt) - matchesPlayed, 0LL) : 0;
    }

    static void Fields(auto& field, auto& self) {
        field("available", self.available);
        field("price", self.price);
        field("currency_code", self.currencyCode);
        field("matches_played", self.matchesPlayed);
        field("next_tier_at", self.nextTierAt);
        field("next_tier_price", self.nextTierPrice);
        field("unavailable_reason", self.unavailableReason);
        field("in_flight_friendly_id", self.inFlightFriendlyId);
        field("lineup_blockers", self.lineupBlockers);
    }
};
