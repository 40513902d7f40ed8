/*
 * Runs a MessagingSdk against a live DevServer and checks which queued pushes reach the device. A
 * test puts pushes into the server's outgoingPushes, or lets a chat message produce them, and then
 * gives the server a turn with AdvanceClock or Listen. What is delivered passes through the sdk's
 * handler into heard, where Heard waits for it. Pushes for an id that is not listening stay
 * queued, so the tests also look at what is left behind.
 */
#include "devserver/DevServer.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/leagues/Contracts.h"
#include "platform/messaging/MessagingSdk.h"
#include "platform/net/NetworkWebSocketClient.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

#include <mutex>

using namespace devserver;

namespace {

/// A device that listens for pushes over real sockets.
class MessagingChannelTest : public PlatformTest {
protected:
    MessagingChannelTest() {
        sdk.SetMessageHandler([this](const MessagingMessage& message) {
            const std::lock_guard lock(mutex);
            heard.append(message);
        });
    }

    // Also waits until the server counts the id as listening, so that a push queued right
    // afterwards has a channel to leave by.
    QString Register() {
        Outcome(Ran(sdk.Register())).Get();
        EXPECT_TRUE(WaitUntil([this] { return server.Messaging().IsListening(sdk.RegistrationId()); }));
        return sdk.RegistrationId();
    }

    // Waits for at least count messages, then returns a copy of all that came, which may be more.
    // A timeout fails the test but still returns, so callers check the size or read with value(0),
    // which gives a default message on an empty list.
    QList<MessagingMessage> Heard(qsizetype count) {
        EXPECT_TRUE(WaitUntil([&] {
            const std::lock_guard lock(mutex);
            return heard.size() >= count;
        }));
        const std::lock_guard lock(mutex);
        return heard;
    }

    DevServer server{{.freezeClock = true}};
    NetworkWebSocketClient sockets;
    // Its initializer reads server.Url(), so server has to stay declared above it.
    MessagingSdk sdk{server.Url()};
    std::mutex mutex;
    QList<MessagingMessage> heard;
};

TEST_F(MessagingChannelTest, DeliversTheWaitingPushesOfTheDevicesIdOnly) {
    sdk.SetAutoInitEnabled(false);
    World& world = server.State();
    world.outgoingPushes.append({.fid = u"another"_s, .data = {{u"n"_s, u"0"_s}}});
    const QString id = Register();
    world.outgoingPushes.append({.fid = id, .data = {{u"n"_s, u"1"_s}}, .title = u"Title"_s, .body = u"Body"_s});
    world.outgoingPushes.append({.fid = id, .data = {{u"n"_s, u"2"_s}}});
    // Moves no time; it gives the server a turn to send what the test has put in the queue.
    server.AdvanceClock(0ms);

    const QList<MessagingMessage> pushes = Heard(2);
    ASSERT_EQ(pushes.size(), 2);
    EXPECT_EQ(pushes[0].data.value(u"n"_s), u"1"_s);
    EXPECT_EQ(pushes[0].title, u"Title"_s);
    EXPECT_EQ(pushes[0].body, u"Body"_s);
    EXPECT_EQ(pushes[1].data.value(u"n"_s), u"2"_s);
    // A push queued without a title arrives with none, which is not the same as an empty one.
    EXPECT_EQ(pushes[1].title, std::nullopt);
    EXPECT_FALSE(pushes[0].messageId.isEmpty());
    ASSERT_EQ(world.outgoingPushes.size(), 1);
    EXPECT_EQ(world.outgoingPushes.first().fid, u"another"_s);
}

TEST_F(MessagingChannelTest, APushThatCameWhileTheDeviceWasAwayArrivesOnceItListensAgain) {
    sdk.SetAutoInitEnabled(false);
    const QString id = Register();
    server.Stop();
    // Without this wait the push could be queued before the client has noticed that its connection
    // is gone.
    ASSERT_TRUE(WaitUntil([this] { return !sdk.IsListening(); }));
    server.State().outgoingPushes.append({.fid = id, .data = {{u"n"_s, u"1"_s}}});
    server.Listen();
    clock.Advance(2s); // The client tries again.
    EXPECT_EQ(Heard(1).value(0).data.value(u"n"_s), u"1"_s);
    EXPECT_TRUE(server.State().outgoingPushes.isEmpty());
}

TEST_F(MessagingChannelTest, AnotherCoachsMessageIsPushedToTheCoachsBoundDevicesWhileHisChatIsAway) {
    struct Case {
        const char* name;
        bool chatEnabled;
        bool inFront;
        qint64 reportedSecondsAgo;
        bool isPushed;
    };
    // With chat notifications on, a fresh report of being in front holds the push back: one 0
    // seconds old does, one 61 seconds old no longer does.
    const Case cases[]{{"away", true, false, 0, true},
                       {"in front", true, true, 0, false},
                       {"in front a while ago", true, true, 61, true},
                       {"chat notifications off", false, false, 0, false}};
    QuietOtherCoaches(server);
    SeedClub(server, u"phone"_s);
    const Coach& coach = server.CoachOf(u"phone"_s);
    World& world = server.State();
    world.push.bindings.insert(u"installation"_s, {.coachId = coach.id, .fid = u"fid-1"_s});
    // Belongs to another coach. A push to fid-2 would break the size check below.
    world.push.bindings.insert(u"elsewhere"_s, {.coachId = u"another"_s, .fid = u"fid-2"_s});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        world.outgoingPushes.clear();
        ChatAccount& account = world.chatAccounts[coach.id];
        account.chatEnabled = each.chatEnabled;
        // Replaces the whole list, so the session of the case before cannot count in this one.
        account.presence = {{u"session"_s, each.inFront, server.Now().addSecs(-each.reportedSecondsAgo)}};
        const ChatMessage& message = SayInRoom(server, coach, u"سلام"_s);
        server.AdvanceClock(0ms);
        server.AdvanceClock(0ms); // Each message is weighed once.
        ASSERT_EQ(world.outgoingPushes.size(), each.isPushed ? 1 : 0);
        if (each.isPushed) {
            const OutgoingPush& push = world.outgoingPushes.first();
            EXPECT_EQ(push.fid, u"fid-1"_s);
            EXPECT_EQ(push.title, message.authorName);
            EXPECT_EQ(push.body, u"سلام"_s);
            EXPECT_EQ(push.data, (QMap<QString, QString>{{u"screen"_s, u"league_chat"_s},
                                                         {u"type"_s, u"league_chat"_s},
                                                         {u"room_id"_s, LiveRoom(server, coach).id}}));
        }
    }
}

} // namespace
