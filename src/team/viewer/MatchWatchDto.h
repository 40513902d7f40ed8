/*
 * Holds the report of a simulated match as plain data: two teams, a result or forfeit, and the
 * events with the score as it ran. Each struct lists its members in Fields, next to the key that
 * stands for them in the serialised form. A member can be renamed freely, but a changed key no
 * longer matches the data.
 */
#pragma once

#include "foundation/football/CoachDto.h"
#include "platform/core/Strings.h"

namespace MatchEventType {

// Compared with eventType letter by letter, so case and underscores have to match the data.
inline constexpr auto Neutral = "neutral"_L1;
inline constexpr auto Foul = "foul"_L1;
inline constexpr auto Corner = "corner"_L1;
inline constexpr auto Chance = "chance"_L1;
inline constexpr auto Goal = "goal"_L1;
inline constexpr auto Miss = "miss"_L1;
inline constexpr auto YellowCard = "yellow_card"_L1;
inline constexpr auto RedCard = "red_card"_L1;
inline constexpr auto Injury = "injury"_L1;
inline constexpr auto Substitution = "substitution"_L1;

// Wider than its name: injuries and substitutions count here as well as cards.
inline bool IsDiscipline(const QString& type) {
    return type == YellowCard || type == RedCard || type == Injury || type == Substitution;
}

} // namespace MatchEventType

struct MatchEventDto {
    int minute = 0;
    QString eventType;
    /// The side that the event is credited to. For a foul, that is the side that gets the free kick.
    QString attacker;
    QString scorerInstanceId;
    // May be empty; MatchViewing leaves such an event out when it gathers the injured.
    QString playerInstanceId;
    // The score after this event.
    int homeGoals = 0;
    // A running total, not what this event added: a foul after a 1-0 goal still carries 1 and 0.
    int awayGoals = 0;
    /// The simulator's English line, which is the only source of the players' names.
    QString logText;

    // Both checks are false when attacker is neither "home" nor "away", so a false here doesn't
    // mean the away side.
    bool IsHomeAttack() const { return attacker == u"home"; }
    bool IsAwayAttack() const { return attacker == u"away"; }

    // self is deduced, so the same list serves a const object and one that is being filled.
    static void Fields(auto& field, auto& self) {
        field("minute", self.minute);
        field("event_type", self.eventType);
        field("attacker", self.attacker);
        field("scorer_instance_id", self.scorerInstanceId);
        field("player_instance_id", self.playerInstanceId);
        field("home_goals", self.homeGoals);
        field("away_goals", self.awayGoals);
        field("log_text", self.logText);
    }
};

struct MatchWatchTeamDto {
    QString teamInstanceId;
    QString name;
    QString logoUrl;
    std::optional<CoachDto> coach;

    static void Fields(auto& field, auto& self) {
        field("team_instance_id", self.teamInstanceId);
        field("name", self.name);
        field("logo_url", self.logoUrl);
        field("coach", self.coach);
    }
};

struct MatchResultDto {
    int homeGoals = 0;
    int awayGoals = 0;

    bool operator==(const MatchResultDto&) const = default;

    static void Fields(auto& field, auto& self) {
        field("home_goals", self.homeGoals);
        field("away_goals", self.awayGoals);
    }
};

struct MatchForfeitDto {
    /// Who couldn't field a complete line-up: "home", "away" or "both".
    QString side;
    QString reason;

    // With "both" neither side is named alone, so code that tests for "home" or "away" has to
    // handle this case separately.
    bool BothFailed() const { return side == u"both"; }

    static void Fields(auto& field, auto& self) {
        field("side", self.side);
        field("reason", self.reason);
    }
};

/// The report of a match that the server has simulated.
struct MatchWatchDto {
    Instant serverTime;
    QString matchId;
    QString status;
    Instant kickoffAt;
    Instant liveUntil;
    // Either team may be absent, so check before reading it, as MatchViewing and MatchScoreboard
    // do.
    std::optional<MatchWatchTeamDto> homeTeam;
    std::optional<MatchWatchTeamDto> awayTeam;
    // Being optional keeps a missing result apart from a 0-0 draw.
    std::optional<MatchResultDto> result;
    std::optional<MatchForfeitDto> forfeit;
    QList<MatchEventDto> events;

    // The presence of the forfeit decides, whatever its side or reason says.
    bool IsForfeited() const { return forfeit.has_value(); }

    static void Fields(auto& field, auto& self) {
        field("server_time", self.serverTime);
        field("match_id", self.matchId);
        field("status", self.status);
        field("kickoff_at", self.kickoffAt);
        field("live_until", self.liveUntil);
        field("home_team", self.homeTeam);
        field("away_team", self.awayTeam);
        field("result", self.result);
        field("forfeit", self.forfeit);
        field("events", self.events);
    }
};
