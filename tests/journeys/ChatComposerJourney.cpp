/*
 * Checks what becomes of a chat message when the server refuses it, for an edit and for a new
 * message. The tests write through the room's real input field, make the server fail by overriding
 * its answers, and then compare the rows on screen with the messages and request counts on the
 * server. The room starts empty and the other coaches are kept quiet, so the one message is the
 * coach's own.
 */
#include "devserver/chat/Chat.h"
#include "devserver/chat/ChatSeed.h"
#include "journeys/Journey.h"

#include <QQuickItem>

namespace {

const QString Field = u"SocialPopup/messageField"_s;
const QString Send = u"SocialPopup/send"_s;
/// The room's one message: the coach's own.
const QString Own = u"SocialPopup/messages/message"_s;

class ChatComposerJourney : public Journey {
protected:
    ChatComposerJourney() {
        SeedClub();
        devserver::QuietOtherCoaches(server);
    }

    /// From the menu into the coach's live room.
    void OpenRoom() {
        Tap(u"chat"_s);
        Tap(u"SocialPopup/room0"_s);
        Await(u"writing to open"_s, [&] { return Find(u"SocialPopup/messageInput"_s)->isEnabled(); });
    }

    // Reads the server's room, not the screen, so a wait on it ends only when the message has
    // really arrived.
    const QList<devserver::ChatMessage>& Held() { return devserver::LiveRoom(server, Coach()).messages; }

    QString Metadata() const { return TextOf(Own + u"/metadata"_s); }
};

TEST_F(ChatComposerJourney, AFailedEditIsSavedByItsRetryAndALeftOneByNothing) {
    LaunchToMenu();
    OpenRoom();
    Type(Field, u"hello coach"_s);
    Tap(Send);
    Await(u"the server to have it"_s, [&] { return Held().size() == 1; });

    // The edit fails, and is left: its retry goes with it, and the draft that comes back stays unsent.
    Type(Field, u"a draft"_s);
    Tap(Own);
    Tap(u"SocialMessageActionsPopup/edit"_s);
    Type(Field, u"hello coaches"_s);
    // This override answers one request and is then used up, so it has to be set again for the
    // second edit.
    server.Override(u"PATCH"_s, u"/messages/"_s, devserver::Response{.status = 500});
    Tap(Send);
    Await(u"SocialPopup/retry"_s);
    Tap(u"SocialPopup/cancelContext"_s);
    AwaitGone(u"SocialPopup/retry"_s);
    // The text typed before the edit began returns to the field once the edit is cancelled.
    EXPECT_EQ(Find(u"SocialPopup/messageInput"_s)->property("text").toString(), u"a draft"_s);

    Tap(Own);
    Tap(u"SocialMessageActionsPopup/edit"_s);
    Type(Field, u"hello coaches"_s);
    server.Override(u"PATCH"_s, u"/messages/"_s, devserver::Response{.status = 503});
    Tap(Send);
    Tap(u"SocialPopup/retry"_s);
    AwaitText(Own + u"/body"_s, u"hello coaches"_s);
    // One accepted edit takes the message from version 1 to 2, so neither failed attempt changed
    // it.
    EXPECT_EQ(Held().first().version, 2);
    EXPECT_EQ(server.Count(u"POST"_s, u"/messages"_s), 1);
    // The 500, the 503 and the retry that went through. The single POST above shows that the draft
    // was never sent.
    EXPECT_EQ(server.Count(u"PATCH"_s, u"/messages/"_s), 3);
    EXPECT_EQ(Find(u"SocialPopup/status"_s), nullptr) << "The failure has gone";
    EXPECT_EQ(Find(u"SocialPopup/messageInput"_s)->property("text").toString(), u"a draft"_s);
}

TEST_F(ChatComposerJourney, AMessageThatTheServerRefusesStaysOnTheDeviceThroughAKillUntilTapped) {
    LaunchToMenu();
    OpenRoom();
    // Stays in force until cleared, so no further attempt can slip through before the kill.
    server.Override(u"POST"_s, u"/rooms/"_s, devserver::Response{.status = 503}, devserver::Repeat::UntilCleared);
    Type(Field, u"are you there"_s);
    Tap(Send);
    Await(u"SocialPopup/retry"_s);
    EXPECT_EQ(Metadata(), u"در صف ارسال · لمس برای تلاش دوباره"_s);
    Screenshot(u"chat-composer-unsent"_s);
    Kill();

    // The server is well again before the relaunch, so an empty room afterwards means that the
    // game waits for the tap.
    server.ClearOverrides();
    LaunchToMenu();
    OpenRoom();
    AwaitText(Own + u"/metadata"_s, u"در صف ارسال · لمس برای تلاش دوباره"_s);
    EXPECT_TRUE(Held().isEmpty()) << "Nothing goes by itself";
    Tap(Own);
    Await(u"the server to have it"_s, [&] { return Held().size() == 1; });
    EXPECT_EQ(Held().first().body, u"are you there"_s);
    // The metadata asks for a tap as long as the message is unsent; that word going marks the row
    // as sent.
    Await(u"the row to be sent"_s, [&] { return !Metadata().contains(u"لمس"_s); });
    EXPECT_EQ(server.Count(u"POST"_s, u"/rooms/"_s), 2) << "The refused send, and the one after the kill";
}

} // namespace
