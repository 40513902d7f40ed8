#pragma once

#include "platform/json/Json.h"

/// Whether a footballer can play: the base of every squad and roster row.
/// Rosters go back to the server as they came, so null and "" are kept apart.
struct PlayerAvailabilityDto {
    std::optional<QString> unavailableReason;
    int unavailableMatches = 0;
    std::optional<QString> injurySeverity;
    int yellowCards = 0;
    int redCards = 0;
    int accumulatedYellows = 0;
    int yellowsForSuspension = 0;

    bool IsInjured() const { return unavailableReason == u"injured"; }
    bool IsSuspended() const { return unavailableReason == u"suspended"; }
    bool IsAvailable() const { return !unavailableReason || unavailableReason->isEmpty(); }
    bool IsLocked() const { return !IsAvailable(); }
    bool ShowYellowWarning() const { return !IsSuspended() && yellowsForSuspension > 0 && accumulatedYellows > 1; }

    static void Fields(auto& field, auto& self) {
        field("unavailable_reason", self.unavailableReason);
        field("unavailable_matches", self.unavailableMatches);
        field("injury_severity", self.injurySeverity);
        field("yellow_cards", self.yellowCards);
        field("red_cards", self.redCards);
        field("accumulated_yellows", self.accumulatedYellows);
        field("yellows_for_suspension", self.yellowsForSuspension);
    }
};
