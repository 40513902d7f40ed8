/*
 * Exercises the notification service against a fake notification center and a clock that the tests
 * move. Scheduling passes through permission, preference and player checks, then reaches both the
 * center and a journal kept in the preferences for each player. The journal is what lets
 * notifications return after the preference is switched off and on or the game restarts. Further
 * tests cover a failing platform and the id ranges of the reminder schedulers.
 */
#include "foundation/notifications/NotificationService.h"

#include "foundation/notifications/GeneralNotificationPreferences.h"
#include "foundation/notifications/MatchReminderScheduler.h"
#include "foundation/notifications/PendingLocal.h"
#include "foundation/notifications/ScheduledOfferNotificationData.h"
#include "foundation/notifications/TrainingReminderScheduler.h"
#include "foundation/store/Keys.h"
#include "platform/notifications/NotificationCenter.h"
#include "support/FakeNotificationCenter.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NotificationChannel;

class NotificationServiceTest : public PlatformTest {
protected:
    // The members are constructed before this body runs, so the player id and the fake center are
    // ready when the service starts.
    NotificationServiceTest() {
        DataManager::Set<PlayerId>(player);
        StartGame();
    }

    // Acts as a restart: the service is replaced, while the preferences and whatever the center
    // holds carry over.
    static void StartGame() {
        ServiceLocator::Remove<INotificationService>();
        ServiceLocator::Register<INotificationService>(std::make_unique<NotificationService>());
    }

    static INotificationService& Service() { return ServiceLocator::Find<INotificationService>(); }

    static std::optional<int> Schedule(int id, TimeSpan fireIn = 1h, NotificationChannel channel = Reminders,
                                       bool repeats = false) {
        return Service().Schedule({u"title"_s, u"body"_s, fireIn, channel, repeats, id});
    }

    QString Journal() const { return preferences.GetString(u"GeneralNotificationJournal.p1"_s); }

    const QString player = u"p1"_s;
    FakeNotificationCenter center;
};

TEST_F(NotificationServiceTest, SchedulesNoSoonerThanASecondAndJournalsIt) {
    // An unreadable journal must not block scheduling; the first successful schedule replaces it
    // with a valid one.
    preferences.SetString(u"GeneralNotificationJournal.p1"_s, u"{unreadable"_s);
    EXPECT_THAT(center.channels, ElementsAre(u"general"_s, u"reminders"_s, u"league_chat"_s));

    Schedule(77, 5h);
    // Reusing id 77 replaces the five-hour notification, so the journal below has one entry. The
    // 200 ms delay is raised to one second, which is also the recorded interval.
    EXPECT_EQ(Service().Schedule({u"t"_s, u"b"_s, 200ms, Reminders}), 77);
    EXPECT_EQ(center.scheduled[77].delay, 1s);
    EXPECT_EQ(center.scheduled[77].channelId, u"reminders"_s);
    EXPECT_EQ(Journal(), uR"([{"id":77,"title":"t","body":"b","fireAt":"2026-03-01T12:00:01Z","channel":1,)"
                         R"("repeats":false,"intervalSeconds":1}])"_s);

    Service().Cancel(77);
    EXPECT_THAT(center.scheduled, IsEmpty());
    EXPECT_EQ(Journal(), u"[]"_s);
}

TEST_F(NotificationServiceTest, RefusesThePastAndAMissingPermission) {
    EXPECT_EQ(Schedule(1, -1ms), std::nullopt);
    center.isPermitted = false;
    EXPECT_EQ(Schedule(1), std::nullopt);
    EXPECT_THAT(center.scheduled, IsEmpty());
    // One warning for the past time and one for the missing permission.
    EXPECT_EQ(log.warnings.size(), 2);

    EXPECT_FALSE(Service().HasRequestedPermission());
    EXPECT_FALSE(Outcome(Service().RequestPermissionAsync()).Get());
    // Having asked is remembered even though the answer was no.
    EXPECT_TRUE(Service().HasRequestedPermission());
}

TEST_F(NotificationServiceTest, TheLeagueChatNeedsNeitherPreferenceNorPlayerAndIsNotJournaled) {
    GeneralNotificationPreferences::Confirm(player, false);
    EXPECT_EQ(Schedule(1), std::nullopt);
    EXPECT_EQ(Schedule(2, 1h, LeagueChat), 2);
    // Id 2 was scheduled, yet the journal stays empty because it belongs to the league chat.
    EXPECT_EQ(Journal(), u"[]"_s);

    DataManager::Set<PlayerId>({});
    EXPECT_EQ(Schedule(3), std::nullopt);
    EXPECT_EQ(Schedule(4, 1h, LeagueChat), 4);
    // A refusal because of the preference or a missing player is silent, unlike one for a past
    // time or a missing permission.
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(NotificationServiceTest, KeepsTheNewest128) {
    QList<PendingLocal> full;
    // Fills the journal and the center to the limit directly, with matching ids.
    for (int id = 1; id <= 128; ++id) {
        full.append({.id = id, .repeats = true});
        center.scheduled[id] = {};
    }
    preferences.SetString(u"GeneralNotificationJournal.p1"_s, Json::Serialize(full));
    Schedule(129);
    // Adding id 129 drops id 1 from the center as well as from the journal, so the two stay in
    // step.
    EXPECT_EQ(center.scheduled.firstKey(), 2);
    EXPECT_EQ(JsonValue::Parse(Journal()).Children().size(), 128);
}

TEST_F(NotificationServiceTest, SwitchingOffWithdrawsEverythingAndOnBringsBackWhatIsStillDue) {
    Schedule(1, 1h);
    Schedule(2, 3h);
    Schedule(3, 30min, General, true);
    // These ids never pass through the service, so the journal doesn't know them. Switching off
    // has to find them by their ids or, for 900, by the offer's record.
    for (const int id : {720'001, 720'042, 730'003, 900, 901}) {
        center.scheduled[id] = {};
    }
    DataManager::Set<ScheduledOfferNotificationData>(
        {{{.notificationId = 900, .granted = true, .scheduled = true}, {.notificationId = 901}}});

    GeneralNotificationPreferences::Confirm(u"someone else"_s, false);
    // Three scheduled plus five planted: another player's preference changes nothing here.
    EXPECT_EQ(center.scheduled.size(), 8);

    GeneralNotificationPreferences::Confirm(player, false);
    // Id 901 stays because its record is not marked as scheduled.
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(901));
    const ScheduledOfferNotification offer = DataManager::Get<ScheduledOfferNotificationData>().records.first();
    // The offer remains granted; just its scheduled mark is cleared.
    EXPECT_TRUE(offer.granted && !offer.scheduled);

    // After this hour id 1 is due and is not brought back, id 2 has two of its three hours left,
    // and the repeating id 3 returns with its 30 minutes.
    clock.Advance(1h);
    GeneralNotificationPreferences::Confirm(player, true);
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(2, 3, 901));
    EXPECT_EQ(center.scheduled[2].delay, 2h);
    EXPECT_EQ(center.scheduled[3].delay, 30min);
    EXPECT_TRUE(center.scheduled[3].repeats);
}

TEST_F(NotificationServiceTest, AStartSuspendsUntilTheUnchangedPreferenceIsConfirmed) {
    GeneralNotificationPreferences::Confirm(player, true);
    Schedule(1);
    StartGame();
    // The saved preference is still on, but a new start withdraws everything until it is
    // confirmed.
    EXPECT_THAT(center.scheduled, IsEmpty());
    GeneralNotificationPreferences::Confirm(player, true);
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(1));

    // Cancelling everything empties the journal too, so confirming again has nothing to restore.
    Service().CancelAllScheduled();
    GeneralNotificationPreferences::Confirm(player, true);
    EXPECT_THAT(center.scheduled, IsEmpty());
}

TEST_F(NotificationServiceTest, AFailingPlatformNeverReachesTheCaller) {
    center.isBroken = true;
    EXPECT_EQ(Schedule(1), std::nullopt);
    Service().Cancel(1);
    EXPECT_FALSE(Outcome(Service().RequestPermissionAsync()).Get());
    // A request that failed does not count as having asked, unlike one that was denied.
    EXPECT_FALSE(Service().HasRequestedPermission());
    EXPECT_EQ(log.errors.size(), 3);

    // The service starts while the platform is still broken. Repairing the platform afterwards
    // does not revive it, so scheduling is refused until another start.
    StartGame();
    center.isBroken = false;
    EXPECT_EQ(Schedule(1), std::nullopt);
    EXPECT_TRUE(log.Contains(u"service not initialized"_s));
}

TEST_F(NotificationServiceTest, TheReminderSchedulersOnlyCancelTheirOwnIds) {
    for (const int id : {720'001, 720'002, 720'003, 720'041, 720'051, 730'000, 730'001}) {
        center.scheduled[id] = {};
    }
    MatchReminderScheduler::Schedule(u"any match"_s);
    TrainingReminderScheduler::CancelForCategory(u"Defender"_s);
    EXPECT_THAT(center.scheduled.keys(), ElementsAre(720'003, 720'051, 730'000));
    // Even an empty id maps into this range of 1000 numbers, which begins above 730'003.
    EXPECT_THAT(TrainingReminderScheduler::NotificationId({}),
                testing::AllOf(testing::Ge(730'004), testing::Le(731'003)));

    // With every service gone, clearing reminders must do nothing and log no error.
    ServiceLocator::Clear();
    MatchReminderScheduler::Clear();
    TrainingReminderScheduler::ClearAll();
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
