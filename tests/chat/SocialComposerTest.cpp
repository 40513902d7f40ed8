/*
 * Drives the chat window through replies, edits, deletions and sends, with scripted HTTP answers,
 * a scripted socket and a clock that the tests move by hand. A test opens room "r1" with a given
 * history, taps or types, and then answers the request that this caused. What it checks comes from
 * three places: the window's rows and status, the changing requests that went out, and the unsent
 * messages stored on the device. A message's client id ties these together, since the server's
 * copy settles a waiting one by that id. Requests pile up over a whole test, so counts of them
 * include the earlier steps.
 */
#include "chat/rooms/PendingMessageStore.h"
#include "chat/widgets/SocialPresentation.h"
#include "chat/window/IProfilePages.h"
#include "chat/window/SocialMessageList.h"
#include "chat/window/SocialPopup.h"
#include "foundation/store/DataManager.h"
#include "foundation/store/Keys.h"
#include "support/FullDisk.h"
#include "support/ScreenTest.h"
#include "support/ScriptedWebSocketClient.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

using namespace SocialPresentation;
using testing::ElementsAre;

// Shown under a message that waits on the device, both while its send is on the way and after that
// send has failed.
const QString Queued = u"در صف ارسال · لمس برای تلاش دوباره"_s;
// Typing goes to this item and replaces its whole text, while the text and the enabled state are
// read from SocialPopup/messageInput.
const QString Input = u"SocialPopup/messageField"_s;

/// A message of room "r1" as the server holds it, by "p1", the coach himself, or by another coach.
QString Held(qint64 seq, const QString& author, const QString& body, const QString& clientId = {}, int version = 1) {
    // Every author other than "p1" gets the same name, and the test of unnamed authors replaces
    // exactly that name.
    const QString name = author == u"p1" ? u"Kaveh"_s : u"Arash Rahimi"_s;
    // The texts go into the JSON unescaped, so a body must hold no double quote. It must hold no
    // marker such as %1 either, because the minute is filled in last and takes the lowest marker
    // left. The minute is the sequence modulo 60 in two digits: 5 gives 10:05.
    return uR"({"id":"m%1","room_id":"r1","message_seq":%1,"version":%2,"client_message_id":"%3",)"
           uR"("author_player_id":"%4","author_name":"%5","kind":"text","body":"%6","created_at":"2024-01-01T10:%7:00Z"})"_s
               .arg(seq)
               .arg(version)
               .arg(clientId, author, name, body)
               .arg(seq % 60, 2, 10, QChar(u'0'));
}

QString Page(const QStringList& items) {
    // The watermark is the number of items, not the highest sequence. A history of one message
    // therefore leaves the room at 1, and the next live event is number 2.
    return uR"({"items":[%1],"has_more":false,"watermark":%2})"_s.arg(items.join(u',')).arg(items.size());
}

/// A message that the coach wrote and the server never took.
MessageDto Unsent(const QString& clientId, const QString& body) {
    // The client id is what identifies such a message: a resend carries it, and a copy in the
    // history is matched by it.
    return {.roomId = u"r1"_s,
            .clientMessageId = clientId,
            .authorPlayerId = u"p1"_s,
            .authorName = u"شما"_s,
            .kind = u"text"_s,
            .body = body};
}

class SocialComposerTest : public ScreenTest {
protected:
    SocialComposerTest() { http.ignoresPictures = true; }

    /// The window on the live room "r1" with that history, opened as a chat push opens it.
    void EnterRoom(const QStringList& history, const QString& status = u"active"_s) {
        // The room's reads are answered first, then the ticket, and only then is there a socket to
        // accept. The room counts as live once "authenticated" has been taken on the next frame,
        // hence the 20 ms.
        window = PopupManager::Show<SocialPopup>(api, u"http://chat.test:8080"_s);
        Reopen(history, status);
        Reply(u"/session-tickets"_s, uR"({"ticket":"t1","websocket_path":"/ws"})"_s);
        sockets.Last().Accept();
        sockets.Last().Push(uR"({"type":"authenticated"})"_s);
        clock.Advance(20ms);
        ProcessEvents();
    }

    /// Opens the room again in the same window, which reads it anew.
    void Reopen(const QStringList& history, const QString& status = u"active"_s) {
        // Each opening reads the rooms, the capabilities and the history anew, and all three are
        // answered here. Messages stored on the device before this call show up among the rows.
        window->OpenRoomById(u"r1"_s);
        Reply(u"/rooms?before_id=&limit=50"_s,
              uR"({"items":[{"id":"r1","name":"لیگ برتر","status":"%1"}]})"_s.arg(status));
        Reply(u"/capabilities"_s, uR"({"can_write":true})"_s);
        Reply(u"/messages?before_seq=&limit=50"_s, Page(history));
    }

    // The tail includes the query: "/rooms/r1/messages" names the post of a message, while the
    // read of the history ends in "/messages?before_seq=&limit=50".
    void Reply(QStringView pathEnd, const QString& body, int status = 200) {
        http.AnswerTo(pathEnd, body, status);
        ProcessEvents();
    }

    /// The server sends a frame, which the window takes on its next frame.
    void Push(const QString& frame) {
        sockets.Last().Push(frame);
        clock.Advance(20ms);
        ProcessEvents();
    }

    /// The requests from the `from`th on that change a message, as "VERB /path body" after the room's path.
    QStringList Changes(qsizetype from = 0) const {
        QStringList changes;
        for (const HttpRequest& request : http.requests.mid(from)) {
            // Reads and the read marks are left out, because the window sends them on its own and
            // they would upset the counts.
            if (request.method != u"GET" && request.url.contains(u"/rooms/r1/") && !request.url.endsWith(u"/read")) {
                // Takes everything after the first "/rooms/r1", so an address that ends in
                // "/rooms/r1/messages/m1" gives "/messages/m1".
                const QString path = request.url.section(u"/rooms/r1"_s, 1);
                // Trimming drops the space that a request without a body would leave at its end,
                // as in "DELETE /messages/m2".
                changes.append((request.method + u' ' + path + u' ' + QString::fromUtf8(request.body)).trimmed());
            }
        }
        return changes;
    }

    /// Taps the message that says so, and picks an action of its sheet when one is named.
    void Choose(const QString& body, const QString& action = {}) {
        Reach(u"SocialPopup/messages"_s);
        const QList<QQuickItem*> bubbles = FindAll(u"SocialPopup/messages/message"_s);
        const auto bubble = std::ranges::find_if(bubbles, [&](QQuickItem* item) {
            const auto* label = item->findChild<QQuickItem*>(u"body"_s);
            // The label's text carries isolation marks, so it is compared without them. The whole
            // body must match, not a part of it.
            return label && Plain(label->property("text").toString()) == body;
        });
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_NE(bubble, bubbles.end()) << body.toStdString();
        TapAt((*bubble)->mapToScene((*bubble)->boundingRect().center()));
        // Without an action the tap is all: it sends a waiting message again, or opens the sheet
        // of one that the server holds.
        if (!action.isEmpty()) {
            Tap(u"SocialMessageActionsPopup/"_s + action);
            AwaitGone(u"SocialMessageActionsPopup"_s);
        }
    }

    /// The newest rows first, messages only.
    QList<SocialMessageItem> Messages() const {
        // With the newest first, first() is the message sent last and last() is the oldest of the
        // history.
        QList<SocialMessageItem> messages = static_cast<SocialMessageList*>(window->MessageRows())->Rows();
        messages.removeIf([](const SocialMessageItem& row) { return row.isSystem; });
        return messages;
    }

    /// Without the marks that keep each part of a text in its own layout.
    static QString Plain(QString text) { return text.remove(QRegularExpression(u"[\u2066-\u2069]"_s)); }
    // Field and CanPressSend use the found item unchecked, so the room must be on screen when they
    // are called.
    QString Field() const { return Find(u"SocialPopup/messageInput"_s)->property("text").toString(); }
    bool CanPressSend() const { return Find(u"SocialPopup/send"_s)->isEnabled(); }
    // An item that isn't shown is found as null.
    bool RetryShown() const { return Find(u"SocialPopup/retry"_s) != nullptr; }

    /// The bodies of the coach's messages that wait on the device.
    QStringList OnDevice() const {
        QStringList bodies;
        // A new store reads the device each time, so this tells what was really saved and not what
        // the window believes.
        for (const MessageDto& message : PendingMessageStore().Load(u"p1"_s, u"r1"_s)) {
            bodies.append(message.body.value_or(QString()));
        }
        return bodies;
    }

    // Members are set up in the order they are declared, so the player is signed in before the
    // client below is made. The stored messages are filed under this same "p1".
    const bool signedIn = (DataManager::Set<PlayerId>(u"p1"_s), true);
    SocialApiClient api{ServiceLocator::Find<HttpManager>()};
    ScriptedWebSocketClient sockets;
    // Becomes null by itself when the popup is destroyed, so it must not be used after the window
    // has gone.
    QPointer<SocialPopup> window;
};

TEST_F(SocialComposerTest, RepliesAndEditsTakeTheComposerAndCancellingBringsTheDraftBack) {
    const QString question = u"بازی ساعت 18:30 شروع می‌شود؛ نتیجه 2-1 بود"_s;
    const QString welcome = u"خوش آمدید"_s;
    EnterRoom({Held(1, u"p2"_s, question), Held(2, u"p1"_s, welcome)});
    EXPECT_EQ(window->SendLabel(), u"ارسال"_s);
    EXPECT_FALSE(CanPressSend());
    Type(Input, u"see you at 18:30"_s);
    EXPECT_TRUE(CanPressSend());
    ScreenshotTallToo(u"chat-composer-plain"_s);

    // A reply keeps what the coach wrote.
    Choose(question, u"reply"_s);
    // The question mixes Persian with 18:30 and 2-1; the marks that keep such parts in order are
    // taken out before the words are compared.
    EXPECT_EQ(
        Plain(TextOf(u"SocialPopup/contextLabel"_s)),
        u"پاسخ به Arash Rahimi • بازی ساعت 18:30 شروع می‌شود؛ نتیجه 2-1 بود"_s);
    EXPECT_EQ(Field(), u"see you at 18:30"_s);
    ScreenshotTallToo(u"chat-composer-replying"_s);

    // An edit takes the message's words and gives the draft back once it is cancelled.
    Choose(welcome, u"edit"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/contextLabel"_s), u"ویرایش پیام خودت"_s);
    EXPECT_EQ(Field(), welcome);
    EXPECT_EQ(window->SendLabel(), u"ثبت"_s);
    ScreenshotTallToo(u"chat-composer-editing"_s);
    Tap(u"SocialPopup/cancelContext"_s);
    EXPECT_EQ(Field(), u"see you at 18:30"_s);
    EXPECT_EQ(Find(u"SocialPopup/contextBanner"_s), nullptr);
    EXPECT_EQ(window->SendLabel(), u"ارسال"_s);

    // From an edit to a reply the words stay; what is typed while editing is no draft of the room.
    Choose(welcome, u"edit"_s);
    Type(Input, u"welcome"_s);
    Choose(question, u"reply"_s);
    EXPECT_EQ(Field(), u"welcome"_s);
    EXPECT_EQ(window->SendLabel(), u"ارسال"_s);
    Tap(u"SocialPopup/cancelContext"_s);
    // This edit sets "welcome" aside as the draft, so cancelling it must bring back that word and
    // not the older "see you at 18:30".
    Choose(welcome, u"edit"_s);
    Tap(u"SocialPopup/cancelContext"_s);
    EXPECT_EQ(Field(), u"welcome"_s);

    // The room keeps its draft while the coach looks at the rooms.
    Tap(u"SocialPopup/back"_s);
    // Going back reads the list of rooms again, and the row of the room can be tapped only once
    // that is answered.
    Reply(u"/rooms?before_id=&limit=50"_s, uR"({"items":[{"id":"r1","name":"لیگ برتر","status":"active"}]})"_s);
    Tap(u"SocialPopup/room0"_s);
    EXPECT_EQ(Field(), u"welcome"_s);
    // Choosing, typing and cancelling stay on the device; nothing reaches the server before a
    // press of send.
    EXPECT_EQ(Changes(), QStringList());
}

TEST_F(SocialComposerTest, TwoPressesSendOneTrimmedMessageWhichWaitsOnTheDeviceUntilTheServerHasIt) {
    EnterRoom({Held(1, u"p2"_s, u"سلام"_s)});
    Type(Input, u"   "_s);
    EXPECT_FALSE(CanPressSend()) << "Only white space";
    // Calls the handler past the disabled button. Had it sent the spaces, the count of one change
    // further down would be two.
    window->OnSendClicked();

    Choose(u"سلام"_s, u"reply"_s);
    Type(Input, u"  hello 2-1  "_s);
    // The first press empties the composer, and the second must find nothing left to send.
    DoubleTap(u"SocialPopup/send"_s);
    ASSERT_EQ(Changes().size(), 1);
    // Pins the whole request: a fresh lower-case UUID as the client id, the body without its outer
    // spaces, and the replied message "m1", which is the one with sequence 1.
    const QRegularExpression sent(
        uR"(^POST /messages \{"client_message_id":"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}",)"
        uR"("kind":"text","body":"hello 2-1","sticker_id":null,"reply_to_id":"m1"\}$)"_s);
    EXPECT_TRUE(sent.match(Changes().first()).hasMatch()) << Changes().first().toStdString();
    // Cut at the double quotes, the parts are the verb with the path, client_message_id, a colon
    // and then the id, which is part 3 counted from 0.
    const QString clientId = Changes().first().section(u'"', 3, 3);
    EXPECT_EQ(Find(u"SocialPopup/contextBanner"_s), nullptr) << "The banner closes at once";
    EXPECT_EQ(Field(), QString());
    EXPECT_EQ(Messages().first().metadata, Queued);
    EXPECT_EQ(OnDevice(), QStringList{u"hello 2-1"_s});

    // Its send is on the way: a tap on it sends nothing more.
    Choose(u"hello 2-1"_s);
    EXPECT_EQ(Changes().size(), 1);
    // The answer carries the same client id, so it takes the place of the waiting row. There are
    // two messages afterwards, not three.
    Reply(u"/rooms/r1/messages"_s, Held(2, u"p1"_s, u"hello 2-1"_s, clientId));
    EXPECT_FALSE(Messages().first().isPending);
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(OnDevice(), QStringList());
    EXPECT_EQ(window->Status(), u"متصل • گفت‌وگو زنده است"_s);
}

TEST_F(SocialComposerTest, AMessageThatTheDiskOrTheQueueRefusesStaysInTheComposer) {
    EnterRoom({});
    Type(Input, u"first"_s);
    {
        // The disk is full only inside this block; the store has to work again for the 32 messages
        // saved below.
        const FullDisk disk;
        Tap(u"SocialPopup/send"_s);
    }
    EXPECT_EQ(window->Status(), u"پیام روی دستگاه ذخیره نشد. دوباره تلاش کن."_s);
    EXPECT_EQ(Field(), u"first"_s);
    EXPECT_EQ(Messages().size(), 0) << "Not shown as queued while it isn't on the device";
    EXPECT_EQ(Changes(), QStringList());

    // A room with 32 unsent messages takes no 33rd.
    QList<MessageDto> unsent;
    for (int at = 0; at < ChatRoomState::MaximumPendingMessages; ++at) {
        unsent.append(Unsent(u"u%1"_s.arg(at), u"unsent %1"_s.arg(at)));
    }
    ASSERT_TRUE(PendingMessageStore().Save(u"p1"_s, u"r1"_s, unsent));
    // Opening the room again is what brings the 32 stored messages into it; the window already on
    // screen doesn't know of them.
    Reopen({});
    Type(Input, u"one more"_s);
    Tap(u"SocialPopup/send"_s);
    EXPECT_EQ(
        window->Status(),
        u"صف پیام‌ها پر شده؛ ابتدا ارسال پیام‌های قبلی را دوباره امتحان کن."_s);
    EXPECT_TRUE(window->IsError());
    EXPECT_EQ(Field(), u"one more"_s);
    EXPECT_EQ(Messages().size(), 32);
    // The refused message isn't stored either, so it lives in the composer alone.
    EXPECT_EQ(OnDevice().size(), 32);
    EXPECT_EQ(Changes(), QStringList());
}

TEST_F(SocialComposerTest, AServerThatClosesWritingMakesTheRoomReadOnlyWhileAThrottledSendOffersARetry) {
    EnterRoom({});
    Type(Input, u"closed"_s);
    Tap(u"SocialPopup/send"_s);
    // This refusal concerns the room and not the one message. Writing is switched off and no retry
    // is offered, but the message stays on the device, marked as failed.
    Reply(u"/rooms/r1/messages"_s, uR"({"code":"writes_disabled"})"_s, 403);
    EXPECT_EQ(window->Status(), ErrorText::WritesDisabled);
    EXPECT_FALSE(RetryShown());
    EXPECT_FALSE(window->CanWrite());
    EXPECT_FALSE(Find(u"SocialPopup/messageInput"_s)->isEnabled());
    EXPECT_EQ(TextOf(u"SocialPopup/archiveNotice"_s), u"گفت‌وگو فعلاً فقط خواندنی است."_s);
    EXPECT_EQ(Messages().first().metadata, Queued);
    EXPECT_TRUE(Messages().first().isFailed);
    EXPECT_EQ(OnDevice(), QStringList{u"closed"_s});
    ScreenshotTallToo(u"chat-composer-read-only"_s);
    Choose(u"closed"_s);
    EXPECT_EQ(Changes().size(), 1) << "Nothing is sent in a read-only room";

    // Writing opens again; a throttled resend of the same message can be tried again, and its success clears it.
    clock.Advance(15s);
    ProcessEvents();
    Reply(u"/capabilities"_s, uR"({"can_write":true})"_s);
    // A tap on a failed message of one's own sends it at once, without a sheet.
    Choose(u"closed"_s);
    Reply(u"/rooms/r1/messages"_s, uR"({"code":"too_many_messages"})"_s, 429);
    EXPECT_EQ(window->Status(), ErrorText::RateLimited);
    EXPECT_TRUE(window->IsError());
    ScreenshotTallToo(u"chat-composer-failed"_s);
    Tap(u"SocialPopup/retry"_s);
    // The three are the first send, the tap after writing opened again, and the retry. The tap in
    // the read-only room added none.
    ASSERT_EQ(Changes().size(), 3);
    EXPECT_EQ(Changes().at(2), Changes().at(0)) << "The same device id each time";
    Reply(u"/rooms/r1/messages"_s, Held(1, u"p1"_s, u"closed"_s, Changes().at(0).section(u'"', 3, 3)));
    EXPECT_FALSE(window->IsError());
    EXPECT_EQ(window->Status(), QString());
    EXPECT_FALSE(Messages().first().isPending);
    EXPECT_EQ(OnDevice(), QStringList());
}

TEST_F(SocialComposerTest, ASendsSuccessTakesDownItsOwnFailureButNotALaterOneInTheSameWords) {
    QString reply = Held(1, u"p2"_s, u"آره"_s);
    // The quoted "m0" isn't in the history, so a tap on the quote has to ask the server, and that
    // read can be made to fail.
    EnterRoom({reply.replace(u"\"kind\""_s, u"\"reply_to_id\":\"m0\",\"kind\""_s)});
    Type(Input, u"lost"_s);
    Tap(u"SocialPopup/send"_s);
    Reply(u"/rooms/r1/messages"_s, u"{}"_s, 500);
    const QString clientId = Changes().first().section(u'"', 3, 3);
    Tap(u"SocialPopup/messages/quote"_s);
    Reply(u"/rooms/r1/messages/m0"_s, u"{}"_s, 503);
    // From here the status line belongs to the quote's read, although the failed send is still
    // waiting in the room.
    EXPECT_EQ(window->Status(), ErrorText::Connection);

    Choose(u"lost"_s);
    Reply(u"/rooms/r1/messages"_s, Held(2, u"p1"_s, u"lost"_s, clientId));
    EXPECT_FALSE(Messages().first().isPending);
    EXPECT_EQ(window->Status(), ErrorText::Connection) << "The quote's failure";
    // The retry belongs to the failure on show, so it reads the quote again and doesn't send the
    // message.
    Tap(u"SocialPopup/retry"_s);
    Reply(u"/rooms/r1/messages/m0"_s, Held(1, u"p1"_s, u"an old question"_s));
    EXPECT_EQ(TextOf(u"SocialMessageActionsPopup/preview"_s), u"an old question"_s);
}

TEST_F(SocialComposerTest, AFailedSendWhoseCopyTheServerTurnsOutToHoldIsNoLongerReported) {
    const QString greeting = Held(1, u"p2"_s, u"سلام"_s);
    // The copy comes as a live event, or in the history that stands in for an event list that is gone.
    const std::function<void(const QString&)> copies[] = {
        [this](const QString& copy) {
            Push(uR"({"protocol_version":1,"type":"chat.message.created","room_id":"r1","event_seq":2,"message":%1})"_s
                     .arg(copy));
        },
        [this, greeting](const QString& copy) {
            // The history of one message left the room at 1. A watermark of 3 shows that events
            // were missed, so the window asks for those after 1, and the 410 makes it read the
            // history instead.
            Push(uR"({"type":"watermark","room_id":"r1","event_seq":3})"_s);
            Reply(u"/events?after_seq=1&limit=100"_s, uR"({"code":"events_expired"})"_s, 410);
            Reply(u"/messages?before_seq=&limit=50"_s, Page({greeting, copy}));
        },
    };
    for (const auto& copy : copies) {
        // Requests of the first round are still in the list during the second, so only those from
        // here on are searched for the client id.
        const qsizetype from = http.requests.size();
        EnterRoom({greeting});
        Type(Input, u"lost answer"_s);
        Tap(u"SocialPopup/send"_s);
        // A timeout at the gateway leaves open whether the message was stored, which is the case
        // that the copy then decides.
        Reply(u"/rooms/r1/messages"_s, u"{}"_s, 504);
        ASSERT_TRUE(RetryShown());
        copy(Held(2, u"p1"_s, u"lost answer"_s, Changes(from).last().section(u'"', 3, 3)));
        EXPECT_FALSE(Messages().first().isPending);
        EXPECT_FALSE(window->IsError());
        EXPECT_FALSE(RetryShown());
        EXPECT_EQ(OnDevice(), QStringList());
        // The next round opens a window of its own, so this one has to be gone first.
        window->Close();
        AwaitGone(u"SocialPopup"_s);
    }
}

TEST_F(SocialComposerTest, AnAnswerLostAfterTheServersCopyCameShowsNoFailureAndADeletionsGoesWithItsEvent) {
    EnterRoom({Held(1, u"p1"_s, u"mine"_s, u"c1"_s)});
    const auto event = [&](qint64 seq, const QString& message, const QString& type = u"chat.message.created"_s) {
        // The message is filled in last, so that its own text isn't searched for markers.
        sockets.Last().Push(
            uR"({"type":"%1","room_id":"r1","event_seq":%2,"message":%3})"_s.arg(type).arg(seq).arg(message));
        clock.Advance(20ms);
        ProcessEvents();
    };

    // The answer goes astray after the server's copy has come.
    Type(Input, u"first"_s);
    Tap(u"SocialPopup/send"_s);
    // The post is still unanswered here. The event carries its client id and settles the row, so
    // the 503 that follows has no waiting message left to mark as failed.
    event(2, Held(2, u"p1"_s, u"first"_s, Changes().last().section(u'"', 3, 3)));
    Reply(u"/rooms/r1/messages"_s, {}, 503);
    EXPECT_FALSE(window->IsError()) << window->Status().toStdString();
    EXPECT_FALSE(Messages().first().isFailed);

    // A deletion whose answer goes astray.
    Choose(u"mine"_s, u"delete"_s);
    Tap(u"SocialConfirmPopup/confirm"_s);
    Reply(u"/messages/m1"_s, {}, 503);
    EXPECT_TRUE(RetryShown());
    // The server keeps the row of a deleted message: same id and client id, a higher version, an
    // empty body and the deleted flag.
    QString deleted = Held(1, u"p1"_s, {}, u"c1"_s, 2);
    event(3, deleted.replace(u"\"kind\""_s, u"\"deleted\":true,\"kind\""_s), u"chat.message.deleted"_s);
    EXPECT_FALSE(window->IsError());
    // The oldest row is "mine", since "first" came after it.
    EXPECT_EQ(Messages().last().body, RemovedText);
    // One post and one deletion; the event alone ended the deletion's failure.
    EXPECT_EQ(Changes().size(), 2) << "Nothing is sent again";
}

TEST_F(SocialComposerTest, TheNoticeSaysWhyTheCoachCantWriteAndAnArchivedRoomOffersNoAction) {
    window = PopupManager::Show<SocialPopup>(api, u"http://chat.test:8080"_s);
    // The capabilities are left open at first, which is why the notice can be seen while the
    // window is still asking.
    window->OpenRoomById(u"r1"_s);
    Reply(u"/rooms?before_id=&limit=50"_s, uR"({"items":[{"id":"r1","name":"لیگ برتر","status":"active"}]})"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/archiveNotice"_s), u"در حال بررسی امکان ارسال پیام…"_s);
    Reply(u"/capabilities"_s, u"{}"_s, 500);
    EXPECT_EQ(TextOf(u"SocialPopup/archiveNotice"_s), u"بررسی امکان ارسال فعلاً در دسترس نیست."_s);
    // This answers the history read of the first opening; Reopen answers one of its own at the
    // same address.
    Reply(u"/messages?before_seq=&limit=50"_s, Page({}));

    // Reopen grants writing, yet the archived status alone keeps the room read-only.
    Reopen({Held(1, u"p1"_s, u"the last word"_s, u"c1"_s)}, u"archived"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/archiveNotice"_s), u"آرشیو لیگ • فقط خواندنی"_s);
    EXPECT_FALSE(Find(u"SocialPopup/messageInput"_s)->isEnabled());
    ScreenshotTallToo(u"chat-composer-archived"_s);
    // The message is the coach's own text, so in a room open for writing its sheet would offer
    // reply, edit and delete.
    Choose(u"the last word"_s);
    Await(u"SocialMessageActionsPopup/preview"_s);
    for (const QString& action : {u"reply"_s, u"edit"_s, u"delete"_s, u"report"_s}) {
        EXPECT_EQ(Find(u"SocialMessageActionsPopup/"_s + action), nullptr) << action.toStdString();
    }
}

TEST_F(SocialComposerTest, AFailedEditsRetryGoesWithTheEditAndItsSuccessClearsTheFailure) {
    EnterRoom({Held(1, u"p1"_s, u"before"_s, u"c1"_s)});
    Type(Input, u"draft"_s);
    Choose(u"before"_s, u"edit"_s);
    Type(Input, u"after"_s);
    Tap(u"SocialPopup/send"_s);
    // The expected version is the one the coach saw, 1 by default in Held.
    EXPECT_EQ(Changes(), QStringList{uR"(PATCH /messages/m1 {"body":"after","expected_version":1})"_s});
    Reply(u"/messages/m1"_s, u"{}"_s, 500);
    EXPECT_EQ(window->Status(), ErrorText::Connection);
    ASSERT_TRUE(RetryShown());

    // Once the edit is left, its retry is gone with its failure: nothing could post the draft that came back.
    Tap(u"SocialPopup/cancelContext"_s);
    EXPECT_EQ(Field(), u"draft"_s);
    EXPECT_FALSE(RetryShown());
    EXPECT_EQ(window->Status(), QString());

    Choose(u"before"_s, u"edit"_s);
    Type(Input, u"after"_s);
    Tap(u"SocialPopup/send"_s);
    Reply(u"/messages/m1"_s, u"{}"_s, 502);
    Tap(u"SocialPopup/retry"_s);
    EXPECT_EQ(Changes().size(), 3);
    // No edit has succeeded yet, so the retry repeats the first request exactly, expected version
    // included.
    EXPECT_EQ(Changes().last(), Changes().first());
    QString edited = Held(1, u"p1"_s, u"after"_s, u"c1"_s, 2);
    // This time, not the higher version, is what the mark for an edited message is checked with.
    edited.replace(u"\"kind\""_s, u"\"edited_at\":\"2024-01-01T10:09:00Z\",\"kind\""_s);
    Reply(u"/messages/m1"_s, edited);
    EXPECT_EQ(window->Status(), QString());
    EXPECT_FALSE(RetryShown());
    // A successful edit gives the draft back just as a cancelled one does.
    EXPECT_EQ(Field(), u"draft"_s);
    EXPECT_EQ(Find(u"SocialPopup/contextBanner"_s), nullptr);
    EXPECT_TRUE(Messages().first().isEdited);
    EXPECT_TRUE(Messages().first().body.contains(u"after"_s));
}

TEST_F(SocialComposerTest, AnEditOnItsWayKeepsSendOffSoThatNoSecondOneCarriesTheOldVersion) {
    EnterRoom({Held(1, u"p1"_s, u"before"_s, u"c1"_s)});
    Choose(u"before"_s, u"edit"_s);
    Type(Input, u"after"_s);
    Tap(u"SocialPopup/send"_s);
    EXPECT_FALSE(CanPressSend());
    Type(Input, u"again"_s);
    EXPECT_FALSE(CanPressSend());
    // Past the disabled button the handler itself must refuse, or a second edit would go out that
    // still expects version 1.
    window->OnSendClicked();
    EXPECT_EQ(Changes().size(), 1);

    Reply(u"/messages/m1"_s, Held(1, u"p1"_s, u"after"_s, u"c1"_s, 2));
    // The word "again", typed while the edit was on its way, goes with the edit.
    EXPECT_EQ(Field(), QString()) << "The composer held nothing before the edit";
    Type(Input, u"next"_s);
    EXPECT_TRUE(CanPressSend());
}

TEST_F(SocialComposerTest, UnsentMessagesComeBackWithTheRoomAndWaitForATap) {
    // Left by an earlier run of the game: one reached the server before it ended, one did not.
    ASSERT_TRUE(
        PendingMessageStore().Save(u"p1"_s, u"r1"_s, {Unsent(u"lost"_s, u"lost"_s), Unsent(u"kept"_s, u"kept"_s)}));
    // "kept" is in the history under the same client id, so it leaves the device and shows once.
    // That makes three rows: the greeting, "kept" and the unsent "lost", which stands as the
    // newest.
    EnterRoom({Held(1, u"p2"_s, u"سلام"_s), Held(2, u"p1"_s, u"kept"_s, u"kept"_s)});
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_EQ(Messages().first().metadata, Queued);
    EXPECT_TRUE(Messages().first().body.contains(u"lost"_s));
    EXPECT_FALSE(Messages().at(1).isPending);
    EXPECT_EQ(OnDevice(), QStringList{u"lost"_s});
    // A minute is ample time for a resend by timer to show itself, if there were one.
    clock.Advance(1min);
    ProcessEvents();
    EXPECT_EQ(Changes(), QStringList()) << "Nothing goes by itself";

    Choose(u"lost"_s);
    EXPECT_EQ(
        Changes(),
        QStringList{
            uR"(POST /messages {"client_message_id":"lost","kind":"text","body":"lost","sticker_id":null,"reply_to_id":null})"_s});
}

TEST_F(SocialComposerTest, DeletingTheRepliedMessageClosesTheBannerButNotAnotherDeletion) {
    EnterRoom({Held(1, u"p1"_s, u"first"_s, u"c1"_s), Held(2, u"p1"_s, u"second"_s, u"c2"_s)});
    Choose(u"first"_s, u"reply"_s);
    Type(Input, u"kept"_s);
    // The message that isn't replied to goes first: its deletion must leave the banner, and only
    // that of "first" closes it.
    for (const auto& [body, id, bannerStays] :
         {std::tuple(u"second"_s, u"m2"_s, true), std::tuple(u"first"_s, u"m1"_s, false)}) {
        Choose(body, u"delete"_s);
        EXPECT_EQ(
            TextOf(u"SocialConfirmPopup/subtitle"_s),
            u"پیام از گفت‌وگو پنهان می‌شود و جای آن «پیام حذف شد» می‌ماند."_s);
        Tap(u"SocialConfirmPopup/confirm"_s);
        AwaitGone(u"SocialConfirmPopup"_s);
        EXPECT_EQ(Changes().last(), u"DELETE /messages/"_s + id);
        // The number in the id serves as sequence and client id: "m2" gives 2 and "c2".
        QString deleted = Held(id.mid(1).toInt(), u"p1"_s, {}, u"c"_s + id.mid(1), 2);
        Reply(u"/messages/"_s + id, deleted.replace(u"\"kind\""_s, u"\"deleted\":true,\"kind\""_s));
        EXPECT_EQ(Find(u"SocialPopup/contextBanner"_s) != nullptr, bannerStays) << id.toStdString();
    }
    // Only the reply is dropped with its message; the words typed for it stay.
    EXPECT_EQ(Field(), u"kept"_s);
    EXPECT_EQ(Messages().at(1).body, RemovedText);
}

TEST_F(SocialComposerTest, AQuoteIsReadFromTheServerAndAFailedReadCanBeTriedAgain) {
    // The history holds this message alone, so the quoted "m1" can come only from the server.
    QString reply = Held(5, u"p2"_s, u"آره"_s);
    EnterRoom({reply.replace(u"\"kind\""_s, u"\"reply_to_id\":\"m1\",\"kind\""_s)});
    Tap(u"SocialPopup/messages/quote"_s);
    Reply(u"/rooms/r1/messages/m1"_s, u"{}"_s, 503);
    EXPECT_EQ(window->Status(), ErrorText::Connection);
    Tap(u"SocialPopup/retry"_s);
    Reply(u"/rooms/r1/messages/m1"_s, Held(1, u"p1"_s, u"an old question"_s));
    EXPECT_EQ(TextOf(u"SocialMessageActionsPopup/preview"_s), u"an old question"_s);
    EXPECT_EQ(Find(u"SocialMessageActionsPopup/reply"_s), nullptr);
    EXPECT_FALSE(window->IsError()) << "The failure is over";
}

TEST_F(SocialComposerTest, AQuoteNamesItsAuthorAndACoachOnlyWhenTheServerGaveNoName) {
    const auto withName = [](QString message, const QString& name) {
        return message.replace(uR"("author_name":"Arash Rahimi")"_s, name);
    };
    const auto replyTo = [](QString message, const QString& id) {
        return message.replace(u"\"kind\""_s, u"\"reply_to_id\":\"%1\",\"kind\""_s.arg(id));
    };
    EnterRoom({withName(Held(1, u"p2"_s, u"no name"_s), u"\"author_name\":null"_s),
               withName(Held(2, u"p2"_s, u"empty name"_s), uR"("author_name":"")"_s),
               replyTo(Held(3, u"p1"_s, u"first"_s, u"c3"_s), u"m1"_s),
               replyTo(Held(4, u"p1"_s, u"second"_s, u"c4"_s), u"m2"_s)});
    // Rows run from the newest: at(1) is message 3, which quotes the null name, and at(0) is
    // message 4, which quotes the empty one. An empty name stays empty, and so that quote starts
    // with the line break.
    EXPECT_EQ(Plain(Messages().at(1).quote), UnnamedAuthor + u"\nno name"_s);
    EXPECT_EQ(Plain(Messages().at(0).quote), u"\nempty name"_s);
}

/// Notes which pages were asked for, and holds their answers until the test gives them.
class NotedProfiles final : public IProfilePages {
public:
    void Read(const QString& playerId, bool own, Action<Action<>> received, Action<QString>) override {
        asked.append(playerId + (own ? u" (own)"_s : QString()));
        // Each ask replaces the callback of the one before, so only the latest can be answered.
        answer = std::move(received);
    }

    QStringList asked;
    Action<Action<>> answer;
};

TEST_F(SocialComposerTest, ACoachsNameOpensHisPageUnlessTheCoachHasMovedOn) {
    // The pages are replaced before the window opens, so that the window finds these.
    ServiceLocator::Register<NotedProfiles, IProfilePages>(std::make_unique<NotedProfiles>());
    auto& profiles = ServiceLocator::Find<NotedProfiles>();
    EnterRoom({Held(1, u"p2"_s, u"سلام"_s), Held(2, u"p1"_s, u"salam"_s, u"c2"_s)});
    Tap(u"SocialPopup/messages/authorButton"_s);
    window->OnAuthorClicked(u"p1"_s);
    EXPECT_THAT(profiles.asked, ElementsAre(u"p2"_s, u"p1 (own)"_s));
    // Answers the ask for "p1", whose callback replaced that for "p2". The action handed over
    // stands for showing the page, and it runs because the coach is still in the room.
    profiles.answer(Note(u"shown"_s));
    EXPECT_THAT(happened, ElementsAre(u"shown"_s));

    window->OnAuthorClicked(u"p2"_s);
    // Leaving the room before the answer comes makes it stale: its action is dropped and no page
    // opens over the list of rooms.
    Tap(u"SocialPopup/back"_s);
    profiles.answer(Note(u"late"_s));
    EXPECT_THAT(happened, ElementsAre(u"shown"_s));
}

} // namespace
