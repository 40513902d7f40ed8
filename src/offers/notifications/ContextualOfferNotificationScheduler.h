#pragma once

#include "foundation/football/TeamInstanceStatus.h"
#include "foundation/purchases/IContextualOfferNotificationScheduler.h"
#include "platform/async/Task.h"
#include "shop/service/ContextualOfferDto.h"

/// Gives an active offer one local notification, halfway to its end or to the kick-off of the match that it is about,
/// once the server has allowed it. The device keeps a record of each, so that the server is asked once and the
/// notification scheduled once across launches. Switching the game's notifications off writes the same records, so
/// each operation reads them afresh.
class ContextualOfferNotificationScheduler final : public IContextualOfferNotificationScheduler {
public:
    /// True when the offer's notification is scheduled after the call, by it or before. `nextMatch` is the team's
    /// next league match, which an offer about a match must be about.
    Task<bool> ScheduleAsync(ContextualOfferDto offer, std::optional<NextMatchSummary> nextMatch);

    /// Keeps the records of the offers still active whose fire time is to come and, for an offer about a match, whose
    /// match is still the next; withdraws the others. No ids withdraw all.
    void Reconcile(const QStringList& activeIds, const QString& currentMatchId);

    void CancelWithinPurchaseCooldown() override;

    static QString NotificationBody(const QString& offerType);
    /// A hash of the activation, between 900,000,000 and 1,899,999,999, clear of the game's other reminders.
    static int StableNotificationId(const QString& activationId);
};
