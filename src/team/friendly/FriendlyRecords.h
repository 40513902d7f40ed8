/*
 * Holds the records that friendly requests are read into. In each record, Fields pairs a JSON key
 * with a member, and the Json code calls it with its own field handler. A matchup answers the
 * payment, a watch report follows with events, gains and injuries, and history items are the short
 * form for lists. The friendly's id links them: it leads from the matchup to the report, and from
 * there to the closing of the viewer.
 */
#pragma once

#include "team/viewer/MatchWatchDto.h"

namespace FriendlyMatchStatus {

// These are compared with the status text as it arrives, so they must match the server's spelling
// exactly. Only Finished lets the service cache a report.
inline constexpr auto Pending = "pending"_L1;
inline constexpr auto Simulating = "simulating"_L1;
inline constexpr auto Finished = "finished"_L1;
inline constexpr auto Failed = "failed"_L1;

} // namespace FriendlyMatchStatus

// One side of a friendly, used for the player's team as well as the opponent.
struct FriendlyTeamDto {
    QString teamInstanceId;
    QString name;
    QString logoUrl;
    float power = 0;
    int starCount = 0;
    QString coachName;
    // The start popup asks this flag before it builds a coach view from `coach` and `coachName`;
    // without it the view stays empty.
    bool hasCoach = false;
    std::optional<CoachDto> coach;

    // `self` is deduced, so one list serves both const and mutable records. A new member needs a
    // line here, or it keeps its default.
    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("name", self.name);
        field("logo_url", self.logoUrl);
        field("power", self.power);
        field("star_count", self.starCount);
        field("coach_name", self.coachName);
        field("has_coach", self.hasCoach);
        field("coach", self.coach);
    }
};

/// A friendly that has just been paid for. A side that the server left out is empty.
struct FriendlyMatchupDto {
    QString friendlyMatchId;
    FriendlyTeamDto myTeam;
    FriendlyTeamDto opponent;
    // The amount that is taken from the stored balance, in `currencyCode`.
    qint64 pricePaid = 0;
    QString currencyCode;
    qint64 nextPrice = 0;

    static void Fields(auto& field, auto& self) {
        field("friendly_match_id", self.friendlyMatchId);
        field("my_team", self.myTeam);
        field("opponent", self.opponent);
        field("price_paid", self.pricePaid);
        field("currency_code", self.currencyCode);
        field("next_price", self.nextPrice);
    }
};

struct FriendlyPowerGainDto {
    QString playerInstanceId;
    QString name;
    float powerBefore = 0;
    float powerAfter = 0;
    // The result presenter lists a player only if this is above zero; it doesn't compare the two
    // powers itself.
    float gain = 0;

    static void Fields(auto& field, auto& self) {
        field("player_instance_id", self.playerInstanceId);
        field("name", self.name);
        field("power_before", self.powerBefore);
        field("power_after", self.powerAfter);
        field("gain", self.gain);
    }
};

struct FriendlyInjuryDto {
    QString playerInstanceId;
    QString name;
    QString severity;
    // Shown after the player's name in the result summary.
    int matchesOut = 0;
    int minute = 0;

    static void Fields(auto& field, auto& self) {
        field("player_instance_id", self.playerInstanceId);
        field("name", self.name);
        field("severity", self.severity);
        field("matches_out", self.matchesOut);
        field("minute", self.minute);
    }
};

/// The report of a friendly.
struct FriendlyWatchDto {
    QString friendlyMatchId;
    QString status;
    FriendlyTeamDto myTeam;
    FriendlyTeamDto opponent;
    int myGoals = 0;
    int opponentGoals = 0;
    // If this is empty there is nothing to play, and the launcher shows an alert instead of the
    // viewer.
    QList<MatchEventDto> events;
    QList<FriendlyPowerGainDto> powerGains;
    QList<FriendlyInjuryDto> injuries;
    float teamPower = 0;
    qint64 nextPrice = 0;
    QString currencyCode;

    /// The report for the match viewer, in which the player's team is always the home side.
    MatchWatchDto ToMatchWatch() const;

    static void Fields(auto& field, auto& self) {
        field("friendly_match_id", self.friendlyMatchId);
        field("status", self.status);
        field("my_team", self.myTeam);
        field("opponent", self.opponent);
        field("my_goals", self.myGoals);
        field("opponent_goals", self.opponentGoals);
        field("events", self.events);
        field("power_gains", self.powerGains);
        field("injuries", self.injuries);
        field("team_power", self.teamPower);
        field("next_price", self.nextPrice);
        field("currency_code", self.currencyCode);
    }
};

struct FriendlyHistoryItemDto {
    QString friendlyMatchId;
    QString status;
    QString opponentName;
    QString opponentLogoUrl;
    // Optional, so that a missing score differs from no goals.
    std::optional<int> myGoals;
    std::optional<int> opponentGoals;
    qint64 pricePaid = 0;
    Instant playedAt;

    // Tests whether both values are present, not whether they are above zero: a 0-0 draw counts as
    // watched, a score with one side missing doesn't.
    bool IsWatched() const { return myGoals && opponentGoals; }

    static void Fields(auto& field, auto& self) {
        field("friendly_match_id", self.friendlyMatchId);
        field("status", self.status);
        field("opponent_name", self.opponentName);
        field("opponent_logo_url", self.opponentLogoUrl);
        field("my_goals", self.myGoals);
        field("opponent_goals", self.opponentGoals);
        field("price_paid", self.pricePaid);
        field("played_at", self.playedAt);
    }
};
