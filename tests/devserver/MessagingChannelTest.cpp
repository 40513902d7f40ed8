#include "devserver/DevServer.h"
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

    QString Register() {
        Outcome(Ran(sdk.Register())).Get();
        EXPECT_TRUE(WaitUntil([this] { return server.Messaging().IsListening(sdk.RegistrationId()); }));
        return sdk.RegistrationId();
    }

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
    server.AdvanceClock(0ms);

    const QList<MessagingMessage> pushes = Heard(2);
    ASSERT_EQ(pushes.size(), 2);
    EXPECT_EQ(pushes[0].data.value(u"n"_s), u"1"_s);
    EXPECT_EQ(pushes[0].title, u"Title"_s);
    EXPECT_EQ(pushes[0].body, u"Body"_s);
    EXPECT_EQ(pushes[1].data.value(u"n"_s), u"2"_s);
    EXPECT_EQ(pushes[1].title, std::nullopt);
    EXPECT_FALSE(pushes[0].messageId.isEmpty());
    ASSERT_EQ(world.outgoingPushes.size(), 1);
    EXPECT_EQ(world.outgoingPushes.first().fid, u"another"_s);
}

TEST_F(MessagingChannelTest, APushThatCameWhileTheDeviceWasAwayArrivesOnceItListensAgain) {
    sdk.SetAutoInitEnabled(false);
    const QString id = Register();
    server.Stop();
    ASSERT_TRUE(WaitUntil([this] { return !sdk.IsListening(); }));
    server.State().outgoingPushes.append({.fid = id, .data = {{u"n"_s, u"1"_s}}});
    server.Listen();
    clock.Advance(2s); // The client tries again.
    EXPECT_EQ(Heard(1).value(0).data.value(u"n"_s), u"1"_s);
    EXPECT_TRUE(server.State().outgoingPushes.isEmpty());
}

} // namespace
