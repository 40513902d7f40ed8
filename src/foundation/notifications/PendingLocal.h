#pragma once

#include "platform/time/Instant.h"

/// An entry of a player's notification journal.
struct PendingLocal {
    int id = 0;
    QString title;
    QString body;
    /// The first firing, by the device's clock.
    Instant fireAt;
    int channel = 0;
    bool repeats = false;
    double intervalSeconds = 0;

    bool IsExpired(Instant now) const { return !repeats && fireAt <= now; }

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("title", self.title);
        field("body", self.body);
        field("fireAt", self.fireAt);
        field("channel", self.channel);
        field("repeats", self.repeats);
        field("intervalSeconds", self.intervalSeconds);
    }
};
