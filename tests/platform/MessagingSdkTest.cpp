/*
 * Takes the messaging client through registering, subscribing, receiving and opening, with the
 * clock, the focus and the desktop's notifications in the test's hands. Results come back on two
 * ways: a call's own result is awaited through Outcome, while the handlers run on another thread
 * and write to Heard, whose counts the tests poll with WaitUntil. A restart is played by
 * destroying one client and building the next, which finds what the first one stored.
 */
#include "platform/messaging/MessagingSdk.h"

#include "support/FakeNotificationCenter.h"
#include "support/Outcome.h"
#include "support/PlatformTest.h"

#include <QThread>

#include <mutex>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What the handlers were told, from the client's thread.
struct Heard {
    // Entries are added under this lock and the counting methods take it too, so an entry that has
    // been counted is complete.
    std::mutex mutex;
    QStringList registrations;
    QList<MessagingMessage> messages;
    bool isOnMainThread = false;

    void Listen(MessagingSdk& sdk) {
        sdk.SetRegistrationHandler([this](const QString& id) {
            const std::lock_guard lock(mutex);
            // Or-ing keeps a single call on the main thread on record, whatever thread later calls
            // come on.
            isOnMainThread |= QThread::currentThread() == qApp->thread();
            registrations.append(id);
        });
        sdk.SetMessageHandler([this](const MessagingMessage& message) {
            const std::lock_guard lock(mutex);
            isOnMainThread |= QThread::currentThread() == qApp->thread();
            messages.append(message);
        });
    }
    qsizetype Registrations() {
        const std::lock_guard lock(mutex);
        return registrations.size();
    }
    qsizetype Messages() {
        const std::lock_guard lock(mutex);
        return messages.size();
    }
};

class MessagingSdkTest : public PlatformTest {
protected:
    // With the flag off, a test sees just the registrations it asks for.
    MessagingSdkTest() { sdk.SetAutoInitEnabled(false); }

    // Get throws if the registration failed, so a test doesn't go on without one.
    void Register(MessagingSdk& client) { Outcome(Ran(client.Register())).Get(); }

    // Declared ahead of the client, so it is built before the client and destroyed after it.
    FakeNotificationCenter notifications;
    // The slot lets a test destroy the client midway. The reference below points into it and must
    // not be used after a reset.
    std::optional<MessagingSdk> sdkSlot{std::in_place};
    MessagingSdk& sdk = *sdkSlot;
    Heard heard;
};

TEST_F(MessagingSdkTest, KeepsItsIdAcrossRestartsAndReportsEveryRegistrationOnItsOwnThread) {
    heard.Listen(sdk);
    Register(sdk);
    Outcome(Ran(sdk.Subscribe(u"news"_s))).Get();
    ASSERT_TRUE(WaitUntil([this] { return heard.Registrations() == 1; }));
    const QString first = heard.registrations.first();
    EXPECT_FALSE(first.isEmpty());
    // The first client has to be gone before the next one is built, as it would be in a real
    // restart.
    sdkSlot.reset();

    MessagingSdk restarted;
    // The flag was set on the first client, so the second must have read it back, as it did the
    // topics.
    EXPECT_FALSE(restarted.IsAutoInitEnabled());
    EXPECT_THAT(restarted.Topics(), ElementsAre(u"news"_s));
    heard.Listen(restarted);
    Register(restarted);
    Register(restarted);
    // Heard goes on counting across the restart: one registration before it and two after make
    // three, all with the same id.
    ASSERT_TRUE(WaitUntil([this] { return heard.Registrations() == 3; }));
    EXPECT_THAT(heard.registrations, ElementsAre(first, first, first));

    Outcome(Ran(restarted.Unregister())).Get();
    EXPECT_THAT(restarted.Topics(), IsEmpty());
    Register(restarted);
    ASSERT_TRUE(WaitUntil([this] { return heard.Registrations() == 4; }));
    // Unregistering gave up the id along with the topics, so the next registration has to bring a
    // new one.
    EXPECT_NE(heard.registrations.last(), first);
    EXPECT_FALSE(heard.isOnMainThread);
}

TEST_F(MessagingSdkTest, RegistersByItselfWhileTheFlagIsOn) {
    sdk.SetAutoInitEnabled(true);
    EXPECT_EQ(sdk.Calls(MessagingCall::Register), 1);
    sdkSlot.reset();

    MessagingSdk restarted;
    heard.Listen(restarted);
    ASSERT_TRUE(WaitUntil([this] { return heard.Registrations() == 1; }));
    // Setting the handlers once more must not set off another registration, so the count below
    // stays at one.
    heard.Listen(restarted);
    EXPECT_EQ(restarted.Calls(MessagingCall::Register), 1);
}

TEST_F(MessagingSdkTest, EveryCallFailsOrHangsOnlyUntilTheDeadline) {
    const std::array calls{MessagingCall::Register, MessagingCall::Unregister, MessagingCall::Subscribe,
                           MessagingCall::Unsubscribe};
    const auto call = [this](MessagingCall kind) {
        switch (kind) {
        case MessagingCall::Register:
            return sdk.Register();
        case MessagingCall::Unregister:
            return sdk.Unregister();
        case MessagingCall::Subscribe:
            return sdk.Subscribe(u"news"_s);
        case MessagingCall::Unsubscribe:
            return sdk.Unsubscribe(u"news"_s);
        }
        // Reached just for a value outside the cases above, it keeps the lambda from ending
        // without a result.
        throw std::logic_error("no such call");
    };
    for (const MessagingCall kind : calls) {
        SCOPED_TRACE(int(kind));
        sdk.SetAnswer(kind, MessagingAnswer::Fail);
        EXPECT_THROW(Outcome(Ran(call(kind))).Get(), std::runtime_error);

        sdk.SetAnswer(kind, MessagingAnswer::Hang);
        const Outcome hanging(Ran(call(kind)));
        // One millisecond before the deadline the call must still be pending, and the next
        // millisecond has to end it. That pins the limit from both sides.
        clock.Advance(MessagingSdk::Deadline - 1ms);
        ProcessEvents();
        EXPECT_FALSE(hanging.IsReady());
        clock.Advance(1ms);
        EXPECT_THROW(hanging.Get(), std::runtime_error);
        // One call that failed and one that hung make two, so neither was tried again behind the
        // caller's back.
        EXPECT_EQ(sdk.Calls(kind), 2);
    }
    EXPECT_TRUE(sdk.RegistrationId().isEmpty());
}

TEST_F(MessagingSdkTest, RepeatsEachCallbackAsToldTo) {
    heard.Listen(sdk);
    // The number is the total, not the extra calls: one registration and one message are each
    // heard twice.
    sdk.SetCallbackRepeats(2);
    Register(sdk);
    sdk.Receive({.messageId = u"m1"_s, .data = {{u"k"_s, u"v"_s}}});
    ASSERT_TRUE(WaitUntil([this] { return heard.Registrations() == 2 && heard.Messages() == 2; }));
    EXPECT_EQ(heard.messages.last().data.value(u"k"_s), u"v"_s);
}

TEST_F(MessagingSdkTest, APushWithANotificationWaitsOnTheDesktopWhileTheGameIsntInFront) {
    heard.Listen(sdk);
    const MessagingMessage chat{.messageId = u"chat"_s, .title = u"Coach"_s, .body = u"Hello"_s};
    application.SetFocused(false);
    sdk.Receive(chat);
    sdk.Receive({.messageId = u"silent"_s, .data = {{u"type"_s, u"probe"_s}}});
    ASSERT_TRUE(WaitUntil([this] { return heard.Messages() == 1; }));
    // The chat came first, but it has a title and a body and so waits on the desktop. The push
    // with nothing but data is handed over at once.
    EXPECT_EQ(heard.messages.first().messageId, u"silent"_s);
    ASSERT_EQ(notifications.presented.size(), 1);
    EXPECT_EQ(notifications.presented.first().first.title, u"Coach"_s);
    EXPECT_EQ(notifications.presented.first().first.text, u"Hello"_s);

    // Each presented entry pairs the notification with what to run when it is clicked, so this
    // call plays the click.
    notifications.presented.first().second();
    ASSERT_TRUE(WaitUntil([this] { return heard.Messages() == 2; }));
    EXPECT_EQ(heard.messages.last().messageId, u"chat"_s);
    EXPECT_TRUE(heard.messages.last().notificationOpened);
    EXPECT_TRUE(application.IsFocused());
    EXPECT_FALSE(sdk.OpenNotification()); // Opened once.

    sdk.Receive(chat);
    ASSERT_TRUE(WaitUntil([this] { return heard.Messages() == 3; }));
    EXPECT_FALSE(heard.messages.last().notificationOpened);
    // The click brought the game to the front, so this push went straight to the handler and the
    // desktop still has just the first one.
    EXPECT_EQ(notifications.presented.size(), 1);

    // A desktop that can't show it hands the push over at once, as one that nobody opened.
    application.SetFocused(false);
    notifications.refusesToShow = true;
    sdk.Receive(chat);
    ASSERT_TRUE(WaitUntil([this] { return heard.Messages() == 4; }));
    EXPECT_FALSE(heard.messages.last().notificationOpened);
    EXPECT_FALSE(application.IsFocused());
    EXPECT_FALSE(sdk.OpenNotification());
}

TEST_F(MessagingSdkTest, RefusesAServiceThatIsntOnThisMachine) {
    const MessagingSdk remote(u"https://messaging.example"_s);
    EXPECT_TRUE(log.Contains(u"Refusing a messaging service that isn't on this machine"_s));
    // The refusal happens while the client is built, and leaves an object that exists but doesn't
    // listen.
    EXPECT_FALSE(remote.IsListening());
}

} // namespace
