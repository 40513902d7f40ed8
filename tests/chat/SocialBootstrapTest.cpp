/*
 * Follows a chat session from its start to its end, and a push message on its way to the chat
 * window. The tests move a clock by hand and answer requests by hand, then compare what was sent
 * from a noted position in the request list onwards. The stored player id ties it all together:
 * the bootstrap looks at it as time passes, and a change ends the session. Signals and window
 * calls go into the one list `happened`, in the order they came, so tests clear it before the part
 * they check.
 */
#include "chat/root/SocialBootstrap.h"

#include "chat/ChatFixtures.h"
#include "chat/root/ISocialWindow.h"
#include "foundation/notifications/GeneralNotificationPreferences.h"
#include "foundation/notifications/NotificationService.h"
#include "support/FakeNotificationCenter.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/SceneManager.h"
#include "ui/screens/TemplateLoader.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace {

// The hyphenated form; the push tests write the same digits in other GUID forms.
const QString Room = u"7f0c2a4e-93d1-4b57-a2c8-5e1f0b6d9a31"_s;

// The least data that counts as a chat push. Taking out any one of the three entries makes it
// something else.
QMap<QString, QString> ChatPush(const QString& room = Room) {
    return {{u"screen"_s, u"league_chat"_s}, {u"type"_s, u"league_chat"_s}, {u"room_id"_s, room}};
}

/// The scene on show, and the scenes asked for.
class NotedScenes final : public SceneManager {
public:
    // Only notes the name. The active scene stays as it is until the test changes it, so the time
    // between asking for a scene and reaching it can be checked.
    void LoadScene(const QString& name) override { loads.append(name); }
    QString ActiveScene() const override { return active; }

    // Starts in the menu, where a push can open its room without a change of scene.
    QString active = Menu;
    QStringList loads;
};

const QString ReadPreferences = u"GET /api/v1/notification-preferences"_s;
const QString ReadUnread = u"GET /api/v1/chat/unread"_s;

// Joins the chat fixture with a registered bootstrap whose session signals are written into
// `happened`.
class SocialBootstrapTest : public ChatFixture {
protected:
    SocialBootstrapTest() {
        QObject::connect(&bootstrap, &SocialBootstrap::sessionChanged,
                         [this] { happened.append(u"session changed"_s); });
    }

    /// Begins a session and answers what it asks first: its preferences, then that the coach is looking.
    QString Begin(const QString& preferences = uR"({"chat_enabled":true,"general_enabled":true})"_s) {
        const qsizetype from = http.requests.size();
        // The address ends in a slash on purpose of the check on ApiBase, which expects it without
        // one.
        bootstrap.Initialize(manager, u"http://server/"_s);
        const QString session = bootstrap.NotificationState()->SessionId();
        // Both requests go out before either is answered, so the presence report does not wait for
        // the preferences.
        EXPECT_EQ(Sent(from), (QStringList{ReadPreferences, Presence(session, true)}));
        // Answers go to the requests in the order they were sent: first the preferences, then the
        // presence.
        Answer(preferences);
        Answer(u"{}"_s);
        return session;
    }

    /// Answers every waiting request, and gives them.
    QStringList AnswerAll(qsizetype from) {
        http.AnswerEach(
            [](const QString& url) { return url.endsWith(u"/unread"_s) ? uR"({"unread_count":2})"_s : u"{}"_s; });
        // An answer can set off another request. Letting events run first puts such follow-ups
        // into the returned list too.
        ProcessEvents();
        return Sent(from);
    }

    // The service locator holds the object. A test that removes it there must not use this
    // reference afterwards.
    SocialBootstrap& bootstrap = Register<SocialBootstrap>();
};

TEST_F(SocialBootstrapTest, ASessionConfirmsTheGeneralPreferenceOfItsPlayer) {
    Begin(uR"({"chat_enabled":true,"general_enabled":false})"_s);
    EXPECT_FALSE(GeneralNotificationPreferences::Enabled(u"p1"_s));
    // A false could also be a default; the key shows that the server's answer was really stored
    // for this player.
    EXPECT_TRUE(Preferences::Instance()->HasKey(GeneralNotificationPreferences::Key(u"p1"_s)));
    EXPECT_EQ(bootstrap.Current()->ApiBase(), u"http://server"_s);
}

TEST_F(SocialBootstrapTest, ANewSessionReportsTheOldOneAwayBeforeItsClientGoes) {
    // Begin is not used here, because it would answer the first requests, and they must still be
    // waiting when the second session starts.
    bootstrap.Initialize(manager, u"http://server"_s);
    const QString first = bootstrap.NotificationState()->SessionId();
    // Leaves a read of the unread count under way in the session that is about to be replaced.
    Start(bootstrap.NotificationState()->RefreshUnreadAsync());
    bootstrap.Initialize(manager, u"http://server"_s);
    const QString second = bootstrap.NotificationState()->SessionId();
    EXPECT_EQ(happened, (QStringList{u"session changed"_s, u"session changed"_s, u"session changed"_s}));

    // The first session's report that the coach is looking is under way; the one that he has gone follows it.
    EXPECT_EQ(AnswerAll(0), (QStringList{ReadPreferences, Presence(first, true), ReadUnread, ReadPreferences,
                                         Presence(second, true), Presence(first, false)}));
    // Six requests have been sent so far, so position 6 is the first one after them.
    EXPECT_TRUE(AnswerAll(6).isEmpty());
    // The first session's read was answered with 2, but that session was already replaced. Its
    // answer must not reach the new session, whose count is still 0.
    EXPECT_EQ(bootstrap.NotificationState()->UnreadCount(), 0);

    // Its client is gone now: nothing of the first session is sent again.
    bootstrap.RefreshUnread();
    EXPECT_EQ(Sent(6), QStringList{ReadUnread});
}

TEST_F(SocialBootstrapTest, AnotherStoredPlayerEndsTheSessionWithoutAReport) {
    Begin();
    clock.Advance(5s);
    happened.clear();
    const qsizetype before = http.requests.size();

    DataManager::Set<PlayerId>(u"p2"_s);
    // Storing another id does not end the session by itself; the bootstrap notices it when it next
    // looks, within a second.
    clock.Advance(1s);
    EXPECT_EQ(bootstrap.Current(), nullptr);
    EXPECT_EQ(bootstrap.NotificationState(), nullptr);
    EXPECT_EQ(happened, (QStringList{u"session changed"_s, u"session changed"_s}));
    // A minute would hold three heartbeats at one per 20 seconds. The unchanged number of requests
    // also shows that no report of being away was sent.
    clock.Advance(60s);
    EXPECT_EQ(http.requests.size(), before);
}

// Another player's session doesn't bring the first one's reminders; the end of the run leaves them to come while the
// game is closed.
TEST_F(SocialBootstrapTest, AnotherPlayerWithdrawsTheScheduledNotificationsAndTheEndOfTheRunKeepsThem) {
    FakeNotificationCenter center;
    ServiceLocator::Register<INotificationService>(std::make_unique<NotificationService>());
    // The last value, 5, is the id under which the notification centre lists it.
    ServiceLocator::Find<INotificationService>().Schedule(
        {u"title"_s, u"body"_s, 1h, NotificationChannel::Reminders, false, 5});
    Begin();
    DataManager::Set<PlayerId>(u"p2"_s);
    clock.Advance(1s);
    EXPECT_FALSE(center.scheduled.contains(5));

    // Back with the first player, whose confirmed preference brings them back.
    DataManager::Set<PlayerId>(u"p1"_s);
    Begin();
    ASSERT_TRUE(center.scheduled.contains(5));
    const qsizetype sent = http.requests.size();
    // Removing the service stands for the end of the run: the session goes without a request and
    // without withdrawing the notification.
    ServiceLocator::Remove<SocialBootstrap>();
    EXPECT_TRUE(center.scheduled.contains(5));
    EXPECT_EQ(http.requests.size(), sent);
}

TEST_F(SocialBootstrapTest, TheCoachIsAwayWhileTheGameIsInTheBackgroundOrItsWindowLacksTheFocus) {
    const QString session = Begin();
    qsizetype from = http.requests.size();
    // The heartbeat comes every 20 seconds: nothing at 19, one report a second later.
    clock.Advance(19s);
    EXPECT_TRUE(Sent(from).isEmpty());
    clock.Advance(1s);
    EXPECT_EQ(AnswerAll(from), QStringList{Presence(session, true)});

    struct Step {
        QString name;
        std::function<void()> change;
        QStringList sent;
        bool looking;
    };
    // The coach counts as looking only with the focus and in the foreground, so regaining the
    // focus in the background still reports him away. Each change sends a report, even when the
    // result is the same as before, and each return also reads the unread count.
    const QList<Step> steps{
        {u"focus lost"_s, [&] { application.SetFocused(false); }, {Presence(session, false)}, false},
        {u"focus back"_s, [&] { application.SetFocused(true); }, {Presence(session, true), ReadUnread}, true},
        {u"background"_s, [&] { application.SetInBackground(true); }, {Presence(session, false)}, false},
        {u"unfocused in the background"_s, [&] { application.SetFocused(false); }, {Presence(session, false)}, false},
        {u"focused in the background"_s, [&] { application.SetFocused(true); }, {Presence(session, false)}, false},
        {u"foreground"_s, [&] { application.SetInBackground(false); }, {Presence(session, true), ReadUnread}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name.toStdString());
        // Taken again for each step, so that a step is compared only with its own requests.
        from = http.requests.size();
        step.change();
        EXPECT_EQ(AnswerAll(from), step.sent);
        // Away, no heartbeat comes; back, the next is due 20 seconds after the change.
        from = http.requests.size();
        clock.Advance(19s);
        EXPECT_TRUE(Sent(from).isEmpty());
        clock.Advance(1s);
        EXPECT_EQ(AnswerAll(from), step.looking ? QStringList{Presence(session, true)} : QStringList());
    }
}

TEST_F(SocialBootstrapTest, TheChatWindowNeedsASceneWithPopups) {
    // The window is there but no PopupManager is, so the missing popups are the only reason for
    // OpenChat to stop.
    ServiceLocator::Register<ISocialWindow>(std::make_unique<NotedWindow>(happened));
    Begin();
    happened.clear();
    bootstrap.OpenChat();
    EXPECT_TRUE(happened.isEmpty());
    EXPECT_EQ(log.warnings.filter(u"Social requires the Menu PopupManager."_s).size(), 1);
}

TEST(SocialBootstrapPushTest, AChatPushNamesTheScreenTheTypeAndARoomWrittenAsAGuid) {
    // Gives a valid push without one entry, so that a refused row differs from an accepted one in
    // a single point.
    const auto without = [](const QString& key) {
        QMap<QString, QString> data = ChatPush();
        data.remove(key);
        return data;
    };
    const auto with = [](const QString& key, const QString& value) {
        QMap<QString, QString> data = ChatPush();
        data[key] = value;
        return data;
    };
    // The room may be written with hyphens, as bare digits, in braces or brackets, or as grouped
    // hexadecimal numbers, where 0xb is as good as 0x0b. Capitals and outer spaces are allowed in
    // the room, but the type must match exactly.
    const struct {
        const char* name;
        QMap<QString, QString> data;
        bool isChat;
    } cases[] = {
        {"hyphens", ChatPush(), true},
        {"bare digits", ChatPush(u"7f0c2a4e93d14b57a2c85e1f0b6d9a31"_s), true},
        {"braces, capitals", ChatPush(u"{7F0C2A4E-93D1-4B57-A2C8-5E1F0B6D9A31}"_s), true},
        {"brackets", ChatPush(u"(7f0c2a4e-93d1-4b57-a2c8-5e1f0b6d9a31)"_s), true},
        {"spaces around", ChatPush(u" 7f0c2a4e-93d1-4b57-a2c8-5e1f0b6d9a31 "_s), true},
        {"an initialiser", ChatPush(u"{0x7f0c2a4e,0x93d1,0x4b57,{0xa2,0xc8,0x5e,0x1f,0x0b,0x6d,0x9a,0x31}}"_s), true},
        {"a spaced initialiser",
         ChatPush(u"{ 0X7F0C2A4E, 0x93d1, 0x4b57, {0xa2, 0xc8, 0x5e, 0x1f, 0xb, 0x6d, 0x9a, 0x31} }"_s), true},
        {"an initialiser a byte short", ChatPush(u"{0x7f0c2a4e,0x93d1,0x4b57,{0xa2,0xc8,0x5e,0x1f,0x0b,0x6d,0x9a}}"_s),
         false},
        {"empty data", {}, false},
        {"no screen", without(u"screen"_s), false},
        {"another screen", with(u"screen"_s, u"shop"_s), false},
        {"no type", without(u"type"_s), false},
        {"the type in capitals", with(u"type"_s, u"League_Chat"_s), false},
        {"no room", without(u"room_id"_s), false},
        {"an empty room", ChatPush(QString()), false},
        {"31 digits", ChatPush(u"7f0c2a4e93d14b57a2c85e1f0b6d9a3"_s), false},
        {"a letter past f", ChatPush(u"7f0c2a4e-93d1-4b57-a2c8-5e1f0b6d9a3g"_s), false},
        {"a brace short", ChatPush(u"{7f0c2a4e-93d1-4b57-a2c8-5e1f0b6d9a31"_s), false},
    };
    for (const auto& [name, data, isChat] : cases) {
        // Filled beforehand to show that a refusal empties it. When accepted, the room comes back
        // exactly as written, with its braces or spaces, and not in one common form.
        QString room = u"left over"_s;
        EXPECT_EQ(SocialBootstrap::IsChatPush(data, room), isChat) << name;
        EXPECT_EQ(room, isChat ? data.value(u"room_id"_s) : QString()) << name;
    }
}

class SocialBootstrapRoutingTest : public SocialBootstrapTest {
protected:
    // With a window registered and popups below, a push can get as far as opening a room.
    SocialBootstrapRoutingTest() { ServiceLocator::Register<ISocialWindow>(std::make_unique<NotedWindow>(happened)); }

    /// What the window was asked to open, after the runner's next look.
    QStringList Opened() {
        // A waiting push is looked at as time passes, so a second must go by first. The list keeps
        // earlier rooms until the test clears `happened`.
        clock.Advance(1s);
        return happened.filter(u"room "_s);
    }

    NotedScenes scenes;
    QQmlEngine engine;
    TemplateLoader templates{engine};
    QQuickItem layer;
    // Declared after the layer that it points to, so that it is destroyed before it.
    PopupManager popups{&layer};
};

TEST_F(SocialBootstrapRoutingTest, APushRefreshesTheUnreadCountAndAnOpenedOneOpensItsRoomOnce) {
    Begin();
    qsizetype from = http.requests.size();
    // Although marked as opened, a push whose room is no GUID is ignored whole: it doesn't even
    // refresh the count.
    bootstrap.ReceivePush(ChatPush(u"not a room"_s), true);
    EXPECT_TRUE(Sent(from).isEmpty());
    // A push that only arrived refreshes the count and opens nothing.
    bootstrap.ReceivePush(ChatPush(), false);
    EXPECT_EQ(Sent(from), QStringList{ReadUnread});
    EXPECT_TRUE(Opened().isEmpty());

    bootstrap.ReceivePush(ChatPush(u"7F0C2A4E93D14B57A2C85E1F0B6D9A31"_s), true);
    EXPECT_EQ(Opened(), QStringList{u"room 7F0C2A4E93D14B57A2C85E1F0B6D9A31"_s});
    // Opened lets another second pass, so a push that was not used up would show here as a second
    // room.
    EXPECT_EQ(Opened().size(), 1);
    EXPECT_TRUE(scenes.loads.isEmpty());
}

TEST_F(SocialBootstrapRoutingTest, APushOpenedElsewhereWaitsForTheMenuAndASessionOfTheSamePlayer) {
    // Opened before the start-up: the menu has no session yet.
    bootstrap.ReceivePush(ChatPush(), true);
    // Without a session the push is only kept: no count is read and no scene is asked for.
    EXPECT_TRUE(Sent().isEmpty());
    EXPECT_TRUE(scenes.loads.isEmpty());
    // Set before the session begins, so that the session alone is not enough to open the room.
    scenes.active = SceneManager::Splash;
    Begin();
    EXPECT_TRUE(Opened().isEmpty());
    scenes.active = SceneManager::Menu;
    EXPECT_EQ(Opened(), QStringList{u"room "_s + Room});

    // With a session in another scene, the menu is asked for.
    happened.clear();
    scenes.active = SceneManager::Splash;
    bootstrap.ReceivePush(ChatPush(), true);
    // The scene is asked for at once, when the push arrives; the room opens only after the menu is
    // active.
    EXPECT_EQ(scenes.loads, QStringList{SceneManager::Menu});
    EXPECT_TRUE(Opened().isEmpty());
    scenes.active = SceneManager::Menu;
    EXPECT_EQ(Opened(), QStringList{u"room "_s + Room});
}

TEST_F(SocialBootstrapRoutingTest, APushOfAnotherPlayerIsDroppedAndTheEndOfASessionForgetsOne) {
    // The push arrives while "p1" is stored and belongs to that player, so the session of "p2"
    // must not open it.
    bootstrap.ReceivePush(ChatPush(), true);
    DataManager::Set<PlayerId>(u"p2"_s);
    Begin();
    EXPECT_TRUE(Opened().isEmpty());
    DataManager::Set<PlayerId>(u"p1"_s);
    clock.Advance(1s); // The runner notices the change and ends the session.
    Begin();
    EXPECT_TRUE(Opened().isEmpty()) << "Dropped, not kept for the first player's return";

    scenes.active = SceneManager::Splash;
    bootstrap.ReceivePush(ChatPush(), true);
    // The player is the same before and after, so it is the shutdown that clears the waiting push.
    bootstrap.Shutdown();
    scenes.active = SceneManager::Menu;
    Begin();
    EXPECT_TRUE(Opened().isEmpty());
}

} // namespace
