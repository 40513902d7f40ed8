/*
 * Maps the schedule of a match to its JSON keys and derives two states from the status text.
 */
#pragma once

#include "platform/json/Json.h"

/// What every fixture says of its place in the season.
struct ScheduledMatchDto {
    QString matchId;
    Instant scheduledAt;
    int day = 0;
    int matchNum = 0;
    QString round;
    QString status;
    std::optional<Instant> liveUntil;

    // Depends on the exact lower-case word and not on scheduledAt or liveUntil. With another
    // status, both this and IsFinished are false.
    bool IsLive() const { return status == u"live"; }
    bool IsFinished() const { return status == u"finished"; }

    static void Fields(auto& field, auto& self) {
        field("match_id", self.matchId);
        field("scheduled_at", self.scheduledAt);
        field("day", self.day);
        field("match_num", self.matchNum);
        field("round", self.round);
        field("status", self.status);
        field("live_until", self.liveUntil);
    }
};
