/*
 * Follows push messages from the server to the game and back. Both journeys start only when the
 * server has bound this installation to the coach, which AwaitBinding establishes. One then sends
 * a probe and waits for its receipt; the other sends a chat message while the game is unfocused
 * and opens the notification. Delivery needs time to pass, so the waits move the clock themselves.
 */
#include "account/messaging/FirebaseService.h"
#include "chat/window/SocialPopup.h"
#include "devserver/chat/ChatSeed.h"
#include "journeys/ChatConversation.h"
#include "journeys/Journey.h"
#include "journeys/PushInstallation.h"
#include "platform/messaging/MessagingSdk.h"
#include "support/FakeNotificationCenter.h"
#include "support/Outcome.h"

using namespace devserver;

namespace {

/// The game against the development server, which plays the messaging service too.
class MessagingJourney : public Journey {
protected:
    MessagingJourney() {
        QuietOtherCoaches(server);
        SeedClub();
    }

    static MessagingSdk& Messaging() { return *MessagingSdk::Instance(); }

    /// The server's binding of this installation, once it names the coach and the messaging client's id.
    const PushBinding& AwaitBinding() {
        // Polled before a binding exists, so it is looked up with constFind, which adds no entry.
        // The check for an empty registration id matters because two empty ids would count as
        // equal.
        Await(u"the binding"_s, [this] {
            const auto binding = server.State().push.bindings.constFind(PushInstallationId());
            return binding != server.State().push.bindings.cend() && binding->coachId == Coach().id &&
                   !Messaging().RegistrationId().isEmpty() && binding->fid == Messaging().RegistrationId() &&
                   Messaging().IsListening();
        });
        return server.State().push.bindings[PushInstallationId()];
    }
};

TEST_F(MessagingJourney, BindsThisInstallationToThePlayerAndItsIdAndReceiptsAProbe) {
    LaunchToMenu();
    const PushBinding binding = AwaitBinding();
    EXPECT_GE(binding.generation, 1);

    auto& firebase = ServiceLocator::Find<FirebaseService>();
    // The server can hold the binding before the game has stored the answer, so the game's side is
    // awaited separately.
    Await(u"the binding to be stored"_s,
          [&] { return firebase.PushStatus() && firebase.PushStatus()->state == u"bound"; });
    const HttpResponse asked = Outcome(firebase.RequestPushProbeAsync(std::nullopt)).Get();
    ASSERT_TRUE(asked.IsSuccess) << asked.ErrorMessage.toStdString();
    // Each check moves the clock by a second, until some probe has a valid time of receipt.
    Await(u"the probe's receipt"_s, [&] {
        Pass(1s);
        return std::ranges::any_of(server.State().push.probes,
                                   [](const PushProbe& probe) { return probe.receivedAt.isValid(); });
    });
    EXPECT_EQ(firebase.LastMessage()->Data.value(u"type"_s), u"push_registration_probe"_s);
}

TEST_F(MessagingJourney, AChatPushOpenedWhileTheGameIsBehindBringsTheCoachToItsRoom) {
    LaunchToMenu();
    // A desktop that shows notifications: the test machine's has no session bus.
    const FakeNotificationCenter desktop;
    AwaitBinding();
    Application::Instance()->SetFocused(false);
    // The message must not be sent before the server knows that the coach is away. The list has to
    // hold something, because none_of is true of an empty one.
    Await(u"the chat to hear that the coach is away"_s, [&] {
        const QList<ChatPresence>& presence = server.State().chatAccounts[Coach().id].presence;
        return !presence.isEmpty() && std::ranges::none_of(presence, &ChatPresence::isForeground);
    });
    const QString text = u"فردا بازی داریم، آماده باش"_s;
    SayInRoom(server, Coach(), text);
    Await(u"the desktop's notification"_s, [&] {
        Pass(100ms);
        return Messaging().NotificationsShown() == 1;
    });
    // The arrival alone opens nothing; the chat appears only when the notification is opened.
    EXPECT_EQ(PopupManager::Instance()->GetPopup<SocialPopup>(), nullptr);

    // Opening it must bring the focus back, show the room with the message and mark the message as
    // opened.
    ASSERT_TRUE(Messaging().OpenNotification());
    EXPECT_TRUE(Application::Instance()->IsFocused());
    AwaitText(u"SocialPopup/messages"_s, text);
    AwaitText(u"SocialPopup/status"_s, u"متصل"_s);
    EXPECT_TRUE(ServiceLocator::Find<FirebaseService>().LastMessage()->NotificationOpened);
    Screenshot(u"messaging-journey-chat-push"_s);
}

} // namespace
