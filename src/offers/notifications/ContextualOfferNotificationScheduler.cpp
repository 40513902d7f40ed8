/*
 * Schedules one local notification for each offer activation and keeps a journal of them in stored
 * data. A record passes through three saved stages: created with its key and fire time, granted by
 * the server, and scheduled on the device. ScheduleAsync picks up at whichever stage the record
 * has reached, so a repeated call does not redo finished ones. Reconcile and the purchase cooldown
 * take records out again through the shared Withdraw, possibly while ScheduleAsync is waiting for
 * the server.
 */
#include "offers/notifications/ContextualOfferNotificationScheduler.h"

#include "foundation/http/ServerClock.h"
#include "foundation/notifications/INotificationService.h"
#include "foundation/notifications/ScheduledOfferNotificationData.h"
#include "foundation/store/DataManager.h"
#include "offers/service/ContextualOfferService.h"
#include "offers/service/OfferCopy.h"
#include "platform/core/Log.h"

#include <QUuid>

#include <functional>

namespace {

/// Their notification belongs to one league match, and fires before its kick-off.
const QStringList MatchBound{u"training_near_match"_s, u"injury_important_match"_s, u"energy_important_match"_s,
                             u"tactic_important_match_reminder"_s};
// The time left must be longer than this, so the halfway point lies more than one second ahead.
// Exactly 2 seconds left is refused, while 3 seconds gives a notification after 1.5.
constexpr TimeSpan ShortestWindow = 2s;

// The result points into the list of records, so it holds only until that list is loaded again,
// appended to or shortened. Without a key, the activation alone decides.
ScheduledOfferNotification* Find(ScheduledOfferNotificationState& state, const QString& activationId,
                                 const std::optional<QString>& idempotencyKey = {}) {
    const auto found = std::ranges::find_if(state.records, [&](const ScheduledOfferNotification& record) {
        return record.activationId == activationId && (!idempotencyKey || record.idempotencyKey == *idempotencyKey);
    });
    return found == state.records.end() ? nullptr : &*found;
}

/// Withdraws each record that `drops` names, also one that is marked unscheduled: switching the notifications off
/// marks them so and keeps them in the journal, from which switching on would bring them back.
void Withdraw(const std::function<bool(const ScheduledOfferNotification&)>& drops) {
    auto data = DataManager::Load<ScheduledOfferNotificationData>();
    if (data.Value.records.isEmpty()) {
        return;
    }
    auto* notifications = ServiceLocator::TryFind<INotificationService>();
    data.Value.records.removeIf([&](const ScheduledOfferNotification& record) {
        if (!drops(record)) {
            return false;
        }
        // Without a notification service the record still leaves the journal.
        if (notifications) {
            notifications->Cancel(record.notificationId);
        }
        return true;
    });
    DataManager::Save(data);
}

} // namespace

Task<bool> ContextualOfferNotificationScheduler::ScheduleAsync(ContextualOfferDto offer,
                                                               std::optional<NextMatchSummary> nextMatch) {
    auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    auto* notifications = ServiceLocator::TryFind<INotificationService>();
    if (!offers || !notifications || !offers->IsActive(offer) || !notifications->HasPermission() ||
        (offer.kind != u"iap" && offer.kind != u"reminder")) {
        co_return false;
    }
    const bool isMatchBound = MatchBound.contains(offer.offerType);
    const QString match = isMatchBound ? offer.context->matchId : QString();
    if (isMatchBound && (match.isEmpty() || !nextMatch || nextMatch->matchId != match)) {
        co_return false;
    }
    const Instant now = ServerClock::UtcNow();
    // A match-bound offer ends at the kick-off if that comes first. At 12:00, with expiry at 18:00
    // and kick-off at 16:00, the end is 16:00 and a new record fires at 14:00.
    const Instant end = isMatchBound ? std::min(offer.expiresAt, nextMatch->scheduledAt) : offer.expiresAt;
    if (end - now <= ShortestWindow) {
        co_return false;
    }

    auto data = DataManager::Load<ScheduledOfferNotificationData>();
    ScheduledOfferNotification* record = Find(data.Value, offer.activationId);
    // A record marked unscheduled goes on from here and is scheduled again at its old fire time,
    // without asking the server if it was already granted.
    if (record && record->scheduled && record->fireAt > now) {
        co_return true;
    }
    // Saved before the server is asked, so a later attempt, even after a restart, finds the same
    // idempotency key and the same fire time.
    if (!record) {
        data.Value.records.append({.activationId = offer.activationId,
                                   .matchId = isMatchBound ? std::optional(match) : std::nullopt,
                                   .idempotencyKey = QUuid::createUuid().toString(QUuid::Id128),
                                   .fireAt = now + (end - now) / 2,
                                   .notificationId = StableNotificationId(offer.activationId)});
        DataManager::Save(data);
        record = &data.Value.records.last();
    }
    // A kept record is never moved to a new time. If it was to fire at 14:00 and the kick-off is
    // now at 13:30, or its match is another one, the call gives up and leaves the record as it is.
    if (record->fireAt <= now || record->fireAt >= end || record->matchId.value_or(QString()) != match) {
        co_return false;
    }

    if (!record->granted) {
        // Copied because the record pointer does not outlive the reload after the wait.
        const QString key = record->idempotencyKey;
        const std::optional<OfferPresentationResponse> answer =
            co_await offers->PresentAsync({.offerSource = u"contextual_offer"_s,
                                           .activationId = offer.activationId,
                                           .shopPackageId = std::nullopt,
                                           .surface = u"local_notification_schedule"_s,
                                           .idempotencyKey = key});
        // No answer leaves the record ungranted, and the next call asks again with the same key.
        if (!answer) {
            co_return false;
        }
        // A reconciliation or a purchase may have withdrawn the record meanwhile, which stays so.
        data.Load();
        // The key is compared as well, so a record created anew for the same activation during the
        // wait is not mistaken for this one.
        record = Find(data.Value, offer.activationId, key);
        if (!record) {
            co_return false;
        }
        // A refusal removes the record, so a later call would begin with a new key and a new
        // halfway point.
        if (!answer->allowed) {
            data.Value.records.removeIf(
                [&key](const ScheduledOfferNotification& known) { return known.idempotencyKey == key; });
            DataManager::Save(data);
            co_return false;
        }
        // Saved before the device is asked, so that if scheduling fails, the next call skips the
        // server and tries only the device.
        record->granted = true;
        DataManager::Save(data);
    }

    // The delay is measured from a fresh clock reading, since the server's answer took time and
    // the earlier one would make the notification late.
    const std::optional<int> id = notifications->Schedule({.Title = OfferCopy::Title(offer.offerType),
                                                           .Body = NotificationBody(offer.offerType),
                                                           .FireIn = record->fireAt - ServerClock::UtcNow(),
                                                           .Channel = NotificationChannel::Reminders,
                                                           .Repeats = false,
                                                           .Id = record->notificationId});
    if (!id) {
        Log::Warning(u"[Offers] Local schedule failed after server presentation for "_s + offer.campaignCode);
        co_return false;
    }
    // Withdraw cancels by this id, so the journal keeps the one the service returned rather than
    // the one requested.
    record->notificationId = *id;
    record->scheduled = true;
    DataManager::Save(data);
    co_return true;
}

void ContextualOfferNotificationScheduler::Reconcile(const QStringList& activeIds, const QString& currentMatchId) {
    const Instant now = ServerClock::UtcNow();
    // With an empty current match, each record that belongs to a match is withdrawn, while those
    // without a match depend only on their fire time and activation.
    Withdraw([&](const ScheduledOfferNotification& record) {
        const QString match = record.matchId.value_or(QString());
        return record.fireAt <= now || !activeIds.contains(record.activationId) ||
               (!match.isEmpty() && match != currentMatchId);
    });
}

void ContextualOfferNotificationScheduler::CancelWithinPurchaseCooldown() {
    const auto* offers = ServiceLocator::TryFind<ContextualOfferService>();
    const std::optional<ContextualOfferConfig>* config = offers ? &offers->Config() : nullptr;
    // Two things can be absent, the service and its config. Without either the cooldown's length
    // is unknown, and nothing is withdrawn.
    if (!config || !*config) {
        return;
    }
    const Instant limit = ServerClock::UtcNow() + std::chrono::seconds((*config)->purchaseCooldownSeconds);
    // The limit is inclusive. At 12:00 with a cooldown of 3600 seconds, a record for 13:00 goes
    // and one for 13:01 stays.
    Withdraw([limit](const ScheduledOfferNotification& record) { return record.fireAt <= limit; });
}

QString ContextualOfferNotificationScheduler::NotificationBody(const QString& offerType) {
    return offerType == u"tactic_important_match_reminder"
               ? u"تاکتیکت را پیش از مسابقهٔ مهم بررسی کن."_s
               : u"برای ادامهٔ آماده‌سازی تیم، پیشنهاد ارزی را در بازی ببین."_s;
}

int ContextualOfferNotificationScheduler::StableNotificationId(const QString& activationId) {
    // The arithmetic wraps at 32 bits and uses no random seed, so an activation gets the same id
    // on every launch. An empty activation keeps the starting value, and 2,166,136,261 becomes
    // 166,136,261 + 900,000,000 = 1,066,136,261. The upper end of the range still fits a 32-bit
    // int. Two activations can share an id.
    quint32 hash = 2'166'136'261U;
    for (const QChar unit : activationId) {
        hash ^= unit.unicode();
        hash *= 16'777'619U;
    }
    return int(hash % 1'000'000'000U + 900'000'000U);
}
