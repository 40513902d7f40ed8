/*
 * Defines the stored list of offer reminders. The names passed to Fields are the keys of the JSON,
 * so a renamed key no longer matches data that is already saved.
 */
#pragma once

#include "foundation/store/JsonData.h"

/// The reminder of one time-limited offer.
struct ScheduledOfferNotification {
    QString activationId;
    std::optional<QString> matchId;
    QString idempotencyKey;
    Instant fireAt;
    int notificationId = 0;
    /// The server allowed it.
    bool granted = false;
    // NotificationService cancels notificationId only while this is set and clears it in the same
    // step, when the player's general notifications are switched off.
    bool scheduled = false;

    static void Fields(auto& field, auto& self) {
        field("activationId", self.activationId);
        field("matchId", self.matchId);
        field("idempotencyKey", self.idempotencyKey);
        field("fireAt", self.fireAt);
        field("notificationId", self.notificationId);
        field("granted", self.granted);
        field("scheduled", self.scheduled);
    }
};

struct ScheduledOfferNotificationState {
    QList<ScheduledOfferNotification> records;

    static void Fields(auto& field, auto& self) { field("records", self.records); }
};

struct ScheduledOfferNotificationData : JsonData<ScheduledOfferNotificationState> {};
