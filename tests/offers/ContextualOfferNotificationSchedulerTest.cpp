/*
 * Checks when an offer gets a local notification, when the server is asked for leave, and when a
 * waiting notification is withdrawn. ScheduleAsync keeps a record with an idempotency key, asks
 * the server and then hands the notification to the device; Reconcile and
 * CancelWithinPurchaseCooldown later take back both record and notification. Tests therefore look
 * at the requests, the stored records and the fake center. A request waits until the test answers
 * it, so whatever a test does between Schedule and http.Answer happens in the middle of
 * scheduling.
 */
#include "offers/notifications/ContextualOfferNotificationScheduler.h"

#include "foundation/http/ServerClock.h"
#include "foundation/notifications/GeneralNotificationPreferences.h"
#include "foundation/notifications/NotificationService.h"
#include "foundation/notifications/ScheduledOfferNotificationData.h"
#include "foundation/store/Keys.h"
#include "offers/OfferFixtures.h"
#include "offers/service/OfferCopy.h"
#include "support/FakeNotificationCenter.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto Presentations = "/api/v1/player/contextual-offers/presentations"_L1;
const QString Allowed = uR"({"allowed":true,"presentation_id":"p","server_time":"2026-03-01T12:00:00Z"})"_s;
// A successful answer that says no, unlike http.Refuse, which makes the request itself fail. The
// scheduler drops its record after the first and keeps it after the second.
const QString Refused = uR"({"allowed":false,"server_time":"2026-03-01T12:00:00Z"})"_s;

/// An offer of the type, active from a minute ago until `expiresIn` from now, about the match when one is named.
ContextualOfferDto Offer(const QString& activationId, const QString& type, TimeSpan expiresIn,
                         const QString& match = {}) {
    // The end is set from Clock::UtcNow(), so the exact delays expected below hold only while that
    // clock stands still between making an offer and scheduling it.
    auto offer = Json::Parse<ContextualOfferDto>(OfferJson(activationId, u"pack"_s, type));
    offer.expiresAt = Clock::UtcNow() + expiresIn;
    offer.context->matchId = match;
    return offer;
}

NextMatchSummary Match(const QString& id, TimeSpan kickoffIn) {
    NextMatchSummary match;
    match.matchId = id;
    match.status = u"scheduled"_s;
    match.scheduledAt = Clock::UtcNow() + kickoffIn;
    return match;
}

ScheduledOfferNotification Record(const QString& activationId, TimeSpan fireIn, const QString& match = {},
                                  bool scheduled = true) {
    // Describes a notification that the server has already granted. An empty match becomes
    // nullopt, for an offer tied to no match, and the id is derived from the activation, so that
    // IdOf finds it again.
    return {.activationId = activationId,
            .matchId = match.isEmpty() ? std::nullopt : std::optional(match),
            .idempotencyKey = u"key-"_s + activationId,
            .fireAt = Clock::UtcNow() + fireIn,
            .notificationId = ContextualOfferNotificationScheduler::StableNotificationId(activationId),
            .granted = true,
            .scheduled = scheduled};
}

class ContextualOfferNotificationSchedulerTest : public ServiceTest {
protected:
    ContextualOfferNotificationSchedulerTest() {
        // Brings the server's time level with the clock by which the helpers date offers and
        // records.
        ServerClock::Sync(Clock::UtcNow());
        DataManager::Set<PlayerId>(Player);
        ServiceLocator::Register<INotificationService>(std::make_unique<NotificationService>());
    }

    Outcome<bool> Schedule(const ContextualOfferDto& offer, std::optional<NextMatchSummary> next = {}) {
        return scheduler.ScheduleAsync(offer, std::move(next));
    }

    /// The idempotency key of each request for a notification's leave, in the order sent.
    QStringList AskedKeys() const {
        // Also checks that each request is one for a notification's leave, so it doesn't suit a
        // test that sends others, such as a read of the config.
        QStringList keys;
        for (const HttpRequest& request : http.requests) {
            EXPECT_TRUE(request.url.endsWith(Presentations));
            EXPECT_THAT(request.body.toStdString(), testing::HasSubstr(R"("surface":"local_notification_schedule")"));
            keys.append(Json::Parse<OfferPresentationRequest>(QString::fromUtf8(request.body)).idempotencyKey);
        }
        return keys;
    }

    static QStringList RecordIds() {
        QStringList ids;
        for (const ScheduledOfferNotification& record : DataManager::Get<ScheduledOfferNotificationData>().records) {
            ids.append(record.activationId);
        }
        return ids;
    }

    static int IdOf(const QString& activationId) {
        return ContextualOfferNotificationScheduler::StableNotificationId(activationId);
    }

    /// Records these as scheduled, each with its notification waiting on the device.
    void Seed(const QList<ScheduledOfferNotification>& records) {
        DataManager::Set<ScheduledOfferNotificationData>({records});
        for (const ScheduledOfferNotification& record : records) {
            center.scheduled[record.notificationId] = {};
        }
    }

    const QString Player = u"p1"_s;
    FakeNotificationCenter center;
    ContextualOfferService& offers = Register<ContextualOfferService>();
    ContextualOfferNotificationScheduler scheduler;
};

TEST_F(ContextualOfferNotificationSchedulerTest, FiresHalfwayToTheOffersEndOrToTheKickOffOfItsMatch) {
    struct Case {
        QString name;
        ContextualOfferDto offer;
        std::optional<NextMatchSummary> next;
        /// None when nothing is to be scheduled, or asked.
        std::optional<TimeSpan> fireIn;
    };
    // Without a match the notification fires halfway to the offer's end: 3 seconds give 1.5, while
    // 2 seconds would give 1 and nothing is scheduled. With a match it fires halfway to the
    // kick-off: 40 minutes give 20, though the offer lasts two hours. A3 names no match, so the
    // kick-off in 10 minutes doesn't matter to it. Each case has its own activation id because
    // records and notifications stay from one case to the next.
    const QList<Case> cases{
        {u"ends within two seconds"_s, Offer(u"A1"_s, u"injury_new"_s, 2s), {}, std::nullopt},
        {u"ends in three seconds"_s, Offer(u"A2"_s, u"injury_new"_s, 3s), {}, 1500ms},
        {u"after a league match"_s, Offer(u"A3"_s, u"injury_new"_s, 2h), Match(u"M"_s, 10min), 1h},
        {u"before its match"_s, Offer(u"A4"_s, u"training_near_match"_s, 2h, u"M"_s), Match(u"M"_s, 40min), 20min},
        {u"for a match that is not the next"_s, Offer(u"A5"_s, u"training_near_match"_s, 2h, u"M"_s),
         Match(u"N"_s, 40min), std::nullopt},
        {u"for a match without a next one"_s,
         Offer(u"A6"_s, u"energy_important_match"_s, 2h, u"M"_s),
         {},
         std::nullopt},
        {u"a reminder before its match"_s, AsReminder(Offer(u"A7"_s, u"tactic_important_match_reminder"_s, 2h, u"M"_s)),
         Match(u"M"_s, 1h), 30min},
        {u"no longer active"_s, Offer(u"A8"_s, u"injury_new"_s, -1s), {}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        http.requests.clear();
        const Outcome<bool> scheduled = Schedule(test.offer, test.next);
        // Where nothing is to be scheduled no answer is given, so the flow has to end by itself
        // without a request.
        if (test.fireIn) {
            http.Answer(Allowed);
        }
        EXPECT_EQ(scheduled.Get(), test.fireIn.has_value());
        EXPECT_EQ(http.requests.size(), test.fireIn ? 1 : 0);
        const int id = IdOf(test.offer.activationId);
        // Stops the test on a mismatch, because the lookup by id below would otherwise add an
        // empty notification and compare against that.
        ASSERT_EQ(center.scheduled.contains(id), test.fireIn.has_value());
        if (test.fireIn) {
            const LocalNotification& notification = center.scheduled[id];
            EXPECT_EQ(notification.delay, *test.fireIn);
            EXPECT_EQ(notification.channelId, u"reminders"_s);
            EXPECT_FALSE(notification.repeats);
            EXPECT_EQ(notification.title, OfferCopy::Title(test.offer.offerType));
            EXPECT_EQ(notification.text, ContextualOfferNotificationScheduler::NotificationBody(test.offer.offerType));
        }
    }
    EXPECT_NE(ContextualOfferNotificationScheduler::NotificationBody(u"tactic_important_match_reminder"_s),
              ContextualOfferNotificationScheduler::NotificationBody(u"injury_new"_s));
}

TEST_F(ContextualOfferNotificationSchedulerTest, TheServerIsAskedOncePerRecordAndARefusalStartsAnew) {
    const ContextualOfferDto offer = Offer(u"A1"_s, u"injury_new"_s, 2h);

    // The request fails, so it stays open whether the server granted it. The record is kept, and
    // the next attempt repeats its key, by which the server can recognise the same request.
    Outcome<bool> scheduled = Schedule(offer);
    http.Refuse(u"server_busy"_s, 500);
    EXPECT_FALSE(scheduled.Get());
    EXPECT_THAT(RecordIds(), ElementsAre(u"A1"_s));

    scheduled = Schedule(offer);
    // A clear refusal removes the record, so the attempt after it starts with a new record and a
    // new key.
    http.Answer(Refused);
    EXPECT_FALSE(scheduled.Get());
    EXPECT_THAT(RecordIds(), IsEmpty());

    scheduled = Schedule(offer);
    http.Answer(Allowed);
    EXPECT_TRUE(scheduled.Get());
    // Already scheduled, so this returns true with no further request, as the count of three keys
    // confirms.
    EXPECT_TRUE(Schedule(offer).Get());

    const QStringList keys = AskedKeys();
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_NE(keys[1], keys[2]);
    EXPECT_EQ(keys[2].size(), 32);
    EXPECT_TRUE(center.scheduled.contains(IdOf(u"A1"_s)));
}

TEST_F(ContextualOfferNotificationSchedulerTest, AsksNothingOfAPhoneThatForbidsNotifications) {
    // Without the phone's permission the flow ends before anything is stored or sent, so no record
    // is left behind.
    center.isPermitted = false;
    EXPECT_FALSE(Schedule(Offer(u"A1"_s, u"injury_new"_s, 2h)).Get());
    EXPECT_THAT(http.requests, IsEmpty());
    EXPECT_THAT(RecordIds(), IsEmpty());
}

TEST_F(ContextualOfferNotificationSchedulerTest,
       AGrantedNotificationThatTheDeviceRefusesIsScheduledLaterWithoutAsking) {
    const ContextualOfferDto offer = Offer(u"A1"_s, u"injury_new"_s, 2h);
    // Unlike the phone's permission, the player's own setting does not stop the request: the
    // server grants it, and only the step on the device fails.
    GeneralNotificationPreferences::Confirm(Player, false);
    Outcome<bool> scheduled = Schedule(offer);
    http.Answer(Allowed);
    EXPECT_FALSE(scheduled.Get());
    EXPECT_TRUE(log.Contains(u"[Offers] Local schedule failed after server presentation for c"_s));

    GeneralNotificationPreferences::Confirm(Player, true);
    // The record has kept the grant, so the second attempt goes straight to the device and the
    // count of requests stays at one.
    EXPECT_TRUE(Schedule(offer).Get());
    EXPECT_EQ(http.requests.size(), 1);
    EXPECT_TRUE(center.scheduled.contains(IdOf(u"A1"_s)));
}

TEST_F(ContextualOfferNotificationSchedulerTest, ReconcilingKeepsTheActiveOffersOfTheNextMatchAndWithdrawsTheRest) {
    Seed({Record(u"new"_s, 1h), Record(u"near"_s, 1h, u"M"_s), Record(u"ended"_s, 1h), Record(u"fired"_s, -1s)});

    // "new" is active, tied to no match and still ahead, so it stays. "near" is active but about M
    // while N is next, "ended" is not among the active ones, and "fired" was due a second ago.
    scheduler.Reconcile({u"new"_s, u"near"_s, u"fired"_s}, u"N"_s);
    EXPECT_THAT(RecordIds(), ElementsAre(u"new"_s));
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(IdOf(u"new"_s)));

    scheduler.Reconcile({}, {});
    EXPECT_THAT(RecordIds(), IsEmpty());
    EXPECT_THAT(center.scheduled, IsEmpty());
}

TEST_F(ContextualOfferNotificationSchedulerTest, APurchaseWithdrawsWhatWouldFireWithinTheCooldown) {
    Seed({Record(u"soon"_s, 30min), Record(u"later"_s, 2h)});
    // No config has been read yet, so no cooldown is known and even the notification due in 30
    // minutes stays.
    scheduler.CancelWithinPurchaseCooldown();
    EXPECT_THAT(RecordIds(), ElementsAre(u"soon"_s, u"later"_s));

    const Outcome read = Ran(offers.RefreshConfigAsync());
    http.Answer(uR"({"campaigns":[],"purchase_cooldown_seconds":3600,"server_time":"2026-03-01T12:00:00Z"})"_s);
    read.Get();
    // The cooldown is now 3600 seconds: 30 minutes falls within it and two hours does not.
    scheduler.CancelWithinPurchaseCooldown();
    EXPECT_THAT(RecordIds(), ElementsAre(u"later"_s));
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(IdOf(u"later"_s)));
}

TEST_F(ContextualOfferNotificationSchedulerTest, AWithdrawnNotificationStaysWithdrawnWhenNotificationsComeBackOn) {
    const Outcome<bool> scheduled = Schedule(Offer(u"A1"_s, u"injury_new"_s, 2h));
    http.Answer(Allowed);
    ASSERT_TRUE(scheduled.Get());

    GeneralNotificationPreferences::Confirm(Player, false);
    EXPECT_THAT(center.scheduled, IsEmpty());
    // The device holds nothing at this point, so the effect of the withdrawal shows only once
    // notifications are turned on again: the offer's notification must not return.
    scheduler.Reconcile({}, {});
    GeneralNotificationPreferences::Confirm(Player, true);
    EXPECT_THAT(center.scheduled, IsEmpty());
}

TEST_F(ContextualOfferNotificationSchedulerTest, WhatChangesWhileTheServerIsAskedIsKept) {
    Seed({Record(u"ended"_s, 1h)});
    Outcome<bool> scheduled = Schedule(Offer(u"A1"_s, u"injury_new"_s, 2h));
    // Runs while the request for A1 is pending, and removes "ended". The scheduler must then work
    // on the records as they stand when the answer comes; writing back a list read before asking
    // would revive "ended".
    scheduler.Reconcile({u"A1"_s}, {});
    http.Answer(Allowed);
    EXPECT_TRUE(scheduled.Get());
    EXPECT_THAT(RecordIds(), ElementsAre(u"A1"_s));

    scheduled = Schedule(Offer(u"A2"_s, u"injury_new"_s, 2h));
    // This time A2 itself is withdrawn while its request is pending. The grant that follows finds
    // no record to act on, so nothing is scheduled and the result is false.
    scheduler.Reconcile({u"A1"_s}, {});
    http.Answer(Allowed);
    EXPECT_FALSE(scheduled.Get());
    EXPECT_THAT(RecordIds(), ElementsAre(u"A1"_s));
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(IdOf(u"A1"_s)));
}

TEST(ContextualOfferNotificationIds, AreAHashOfTheActivationClearOfTheOtherReminders) {
    // Exact numbers pin the hash, since a record stored in one run of the game must match the id
    // worked out in the next. A hash seeded anew for each process, as Qt's containers use by
    // default, would fail here.
    EXPECT_EQ(ContextualOfferNotificationScheduler::StableNotificationId(u"abc"_s), 1'340'920'331);
    EXPECT_EQ(ContextualOfferNotificationScheduler::StableNotificationId(QString()), 1'066'136'261);
}

} // namespace
