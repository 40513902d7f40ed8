/*
 * Plays the chat against the dev server, which the tests also steer from behind: they add another
 * coach's messages without a request of the game, lose live events, and hold or refuse answers. A
 * message reaches the screen over the socket or by a GET, so the tests count requests to tell
 * which way it came. OpenRoom has to come before whatever is meant to arrive live, since it waits
 * until the socket follows the room.
 */
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/ChatSeed.h"
#include "journeys/ChatConversation.h"
#include "journeys/HubJourney.h"

using namespace devserver;

namespace {

const QString Chat = u"SocialPopup/"_s;
const QString Welcome = u"خوش آمدی"_s;

class ChatJourney : public HubJourney {
protected:
    // The tests compare the whole conversation, which a message that they didn't write themselves
    // would upset.
    ChatJourney() { QuietOtherCoaches(server); }

    /// From the menu into the coach's live room, once its socket follows it.
    void OpenRoom() {
        Tap(u"chat"_s);
        Tap(Chat + u"room0"_s);
        AwaitText(Chat + u"status"_s, u"متصل"_s);
        Await(u"the socket to follow the room"_s, [&] { return server.Sockets().IsWatched(); });
    }

    /// Another coach writes three messages, of which the socket brings only the last.
    void SayThreeLosingTwo() {
        // The loss is set before the first message, so "یک" and "دو" are swallowed and "سه"
        // arrives with a hole before it.
        server.Sockets().LoseLiveEvents(2);
        SayInRoom(server, Coach(), u"یک"_s);
        SayInRoom(server, Coach(), u"دو"_s);
        SayInRoom(server, Coach(), u"سه"_s);
    }

    /// Taps the row of the message that the server hasn't taken, which offers it again.
    void TapUnsent() {
        // Rows are told apart by number, such as "SocialPopup/messages/message#0". The first whose
        // metadata invites a tap is taken. Nothing is awaited here, so the unsent row must be on
        // the screen already.
        const QString rows = Chat + u"messages/message"_s;
        for (int row = 0; row < FindAll(rows).size(); ++row) {
            const QString path = u"%1#%2"_s.arg(rows).arg(row);
            if (TextOf(path + u"/metadata"_s).contains(u"لمس"_s)) {
                return Tap(path);
            }
        }
        throw std::logic_error("No unsent row is in sight");
    }
};

TEST_F(ChatJourney, OpensTheChatFromTheMenuReadsOlderPagesAndHearsAnotherCoachLive) {
    FillRoom(server, Coach(), 120);
    LaunchToMenu();
    OpenRoom();
    Await(u"the newest message"_s, [&] { return ShownConversation().contains(u"پیام شماره 120"_s); });
    Screenshot(u"chat-journey-room"_s);

    Tap(Chat + u"older"_s);
    Await(u"the page before"_s, [&] { return ShownConversation().contains(u"پیام شماره 21"_s); });
    Tap(Chat + u"older"_s);
    // The list is searched for a whole entry, so number 120 or 21 can't pass for number 1.
    Await(u"the first page"_s, [&] { return ShownConversation().contains(u"پیام شماره 1"_s); });
    AwaitGone(Chat + u"older"_s);
    EXPECT_EQ(server.Count(u"GET"_s, u"/messages"_s), 3) << "The newest page and two before it";

    Tap(Chat + u"newest"_s);
    SayInRoom(server, Coach(), u"بازی ساعت 18:30 شروع می‌شود"_s);
    Await(u"the other coach's message"_s,
          [&] { return ShownConversation().contains(u"بازی ساعت 18:30 شروع می‌شود"_s); });
    Screenshot(u"chat-journey-live"_s);
}

TEST_F(ChatJourney, EventsThatTheSocketMissedAreFetchedAndShownBeforeTheOneAfterThem) {
    SayInRoom(server, Coach(), Welcome);
    LaunchToMenu();
    OpenRoom();
    Await(u"the welcome"_s, [&] { return ShownConversation() == QStringList{Welcome}; });

    // Holding the answer keeps the hole open long enough to look at the screen, so it is set
    // before the messages are said.
    server.Override(u"GET"_s, u"/events"_s, Hold());
    SayThreeLosingTwo();
    Await(u"the missing events to be asked for"_s, [&] { return server.HeldCount() == 1; });
    EXPECT_EQ(ShownConversation(), QStringList{Welcome}) << "The last message waits behind the hole";

    server.Release();
    Await(u"the hole to be filled"_s,
          [&] { return ShownConversation() == QStringList{Welcome, u"یک"_s, u"دو"_s, u"سه"_s}; });
    EXPECT_EQ(server.Count(u"GET"_s, u"/events"_s), 1);
    EXPECT_TRUE(TextOf(Chat + u"status"_s).contains(u"متصل"_s));

    // Both losses are used up by now, so this event follows straight on the last one shown.
    SayInRoom(server, Coach(), u"چهار"_s);
    Await(u"the next live message"_s, [&] { return ShownConversation().endsWith(u"چهار"_s); });
    EXPECT_EQ(server.Count(u"GET"_s, u"/events"_s), 1) << "An event without a hole needs no request";
}

TEST_F(ChatJourney, AnExpiredEventListReloadsTheNewestPageAndKeepsTheUnsentMessage) {
    SayInRoom(server, Coach(), Welcome);
    LaunchToMenu();
    OpenRoom();
    // Only the game's own sending is refused: SayInRoom makes no POST, so the messages below still
    // get in, and the count at the end is of the game's tries alone.
    server.Override(u"POST"_s, u"/rooms/"_s, Response{.status = 503}, Repeat::UntilCleared);
    Type(Chat + u"messageField"_s, u"are you there"_s);
    Tap(Chat + u"send"_s);
    Await(Chat + u"retry"_s);
    const QString unsent = u"unsent: are you there"_s;
    EXPECT_EQ(ShownConversation(), (QStringList{Welcome, unsent}));
    // The empty before_seq marks a read of the newest page; a read of an older page names a number
    // there and isn't counted.
    const int newestPages = server.Count(u"GET"_s, u"/messages?before_seq=&"_s);

    // The two messages that the socket misses are below the floor by the time the game asks for them.
    server.Sockets().LoseLiveEvents(2);
    SayInRoom(server, Coach(), u"یک"_s);
    SayInRoom(server, Coach(), u"دو"_s);
    // The floor rises after the two lost messages and before the third, whose arrival makes the
    // game ask for events that the server no longer lists.
    RaiseChatFloor(server, Coach(), LiveRoom(server, Coach()).LastEventSeq());
    SayInRoom(server, Coach(), u"سه"_s);
    Await(u"the newest page again"_s,
          [&] { return ShownConversation() == QStringList{Welcome, u"یک"_s, u"دو"_s, u"سه"_s, unsent}; });
    EXPECT_EQ(server.Count(u"GET"_s, u"/events"_s), 1);
    EXPECT_EQ(server.Count(u"GET"_s, u"/messages?before_seq=&"_s), newestPages + 1);
    Screenshot(u"chat-journey-reloaded"_s);

    // The refusal lasts until it is cleared, so it has to go before the unsent row is tapped.
    server.ClearOverrides();
    SayInRoom(server, Coach(), u"چهار"_s);
    Await(u"the room to stay live"_s, [&] { return ShownConversation().contains(u"چهار"_s); });
    TapUnsent();
    Await(u"the server to have it"_s,
          [&] { return LiveRoom(server, Coach()).messages.last().body == u"are you there"_s; });
    Await(u"the row to be sent"_s, [&] { return !ShownConversation().contains(unsent); });
    EXPECT_EQ(server.Count(u"POST"_s, u"/rooms/"_s), 2) << "The refused send and the tap";
}

} // namespace
