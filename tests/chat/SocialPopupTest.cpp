/*
 * Plays the chat's server against the real chat window, over scripted HTTP and a scripted socket,
 * and checks the rows, the status line, the requests and the frames that come of it. A request
 * waits until Reply answers it by the end of its address, and a pushed frame is taken once the
 * clock has moved on. Room, Message, Page and Event write the JSON for both channels, and
 * EnterRoom runs the opening exchange that most tests start from. Many tests turn on the cursor,
 * the number of the last event applied: subscriptions and replays ask for what comes after it.
 */
#include "chat/window/SocialPopup.h"

#include "chat/ChatFixtures.h"
#include "chat/connection/ChatConnection.h"
#include "chat/reports/SocialReportPopup.h"
#include "chat/widgets/SocialConfirmPopup.h"
#include "chat/widgets/SocialMessageActionsPopup.h"
#include "chat/widgets/SocialPresentation.h"
#include "chat/window/SocialWindow.h"
#include "support/ScreenTest.h"
#include "support/ScriptedWebSocketClient.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

using testing::ElementsAre;

const QString LiveText = u"متصل • گفت‌وگو زنده است"_s;

QString Room(const QString& id, const QString& name, const QString& status = u"active"_s, int unread = 0) {
    // The values go into the JSON unescaped, so a name with a quote or a backslash would break it.
    return uR"({"id":"%1","name":"%2","status":"%3","unread_count":%4,"last_read_message_seq":0})"_s
        .arg(id, name, status)
        .arg(unread);
}

/// A message of the room, written by "p-" and the author's name on that day at 10:00 UTC, a minute for each number.
QString Message(qint64 seq, const QString& author, const QString& body, const QString& day = u"2024-01-01"_s,
                const QString& clientId = {}) {
    // The number fills both places marked %1, the id and the sequence. The four texts are filled
    // in one call, but the minute comes after them, so a body must not contain a place marker of
    // its own. The minute wraps at sixty: message 61 is stamped 10:01, earlier than message 59 at
    // 10:59.
    return uR"({"id":"m%1","room_id":"r1","message_seq":%1,"version":1,"client_message_id":"%2","author_player_id":"p-%3",)"
           uR"("author_name":"%3","kind":"text","body":"%4","created_at":"%5T10:%6:00Z"})"_s.arg(seq)
               .arg(clientId, author, body, day)
               .arg(seq % 60, 2, 10, QChar(u'0'));
}

// Rooms, messages and events all come in this envelope. Only message pages are given a watermark
// and a next_before_seq here; the others leave them at 0.
QString Page(const QStringList& items, bool hasMore = false, qint64 watermark = 0, qint64 nextBefore = 0) {
    return uR"({"items":[%1],"has_more":%2,"watermark":%3,"next_before_seq":%4})"_s.arg(items.join(u','))
        .arg(hasMore ? u"true"_s : u"false"_s)
        .arg(watermark)
        .arg(nextBefore);
}

QString Event(qint64 seq, const QString& message, const QString& room = u"r1"_s) {
    // The message goes in last, so percent signs within it are left alone. The room named here may
    // differ from the message's own room_id, which is always r1.
    return uR"({"protocol_version":1,"type":"chat.message.created","room_id":"%1","event_seq":%2,"message":%3})"_s
        .arg(room)
        .arg(seq)
        .arg(message);
}

/// Messages 1 to `count`, in that order.
QStringList Messages(int from, int to, const QString& day = u"2024-01-01"_s) {
    // Both ends are included: Messages(12, 40) gives 29 messages, and those whose number divides
    // by three are Arash's. A `from` above `to` gives none.
    QStringList messages;
    for (int seq = from; seq <= to; ++seq) {
        messages.append(Message(seq, seq % 3 == 0 ? u"Arash"_s : u"Sina"_s, u"پیام %1"_s.arg(seq), day));
    }
    return messages;
}

// Each test gets its own server, socket and signed-in player. Requests and socket lines stay in
// their histories after they are answered, so a test that cares about new ones notes the size
// first and passes it to Asked or Frames.
class SocialPopupTest : public ScreenTest {
protected:
    SocialPopupTest() { http.ignoresPictures = true; }

    /// The window on its rooms page, as the chat's root opens it.
    void Open() {
        window = PopupManager::Show<SocialPopup>(api, u"http://chat.test:8080"_s);
        window->ShowRooms();
        ProcessEvents();
    }

    /// Answers the oldest waiting request whose address ends so.
    void Reply(QStringView pathEnd, const QString& body, int status = 200) {
        http.AnswerTo(pathEnd, body, status);
        ProcessEvents();
    }

    /// Each request from the `from`th on, as "VERB /path body", the path after the chat's own.
    QStringList Asked(qsizetype from = 0) const {
        QStringList asked;
        for (const HttpRequest& request : http.requests.mid(from)) {
            // Split at the slashes from field 0, the address is "http:", an empty field, the host
            // and three leading path segments, so the chat's own path starts at field 6. Trimming
            // drops the space left by an empty body.
            const QString path = request.url.section(u'/', 6, -1, QString::SectionIncludeLeadingSep);
            asked.append((request.method + u' ' + path + u' ' + QString::fromUtf8(request.body)).trimmed());
        }
        return asked;
    }

    /// How many requests went to an address that ends so.
    qsizetype CountOf(QStringView pathEnd) const {
        // Answered requests count too, so the number covers the whole test and not just what is
        // still waiting.
        return std::ranges::count_if(http.requests, [&](const HttpRequest& r) { return r.url.endsWith(pathEnd); });
    }

    /// Opens the first room of the rooms page with that history, and lets the socket follow it.
    void EnterRoom(const QString& history, const QString& rooms = Page({Room(u"r1"_s, u"لیگ برتر"_s)})) {
        // The replies follow the order of the opening: the rooms, then writing rights, history and
        // a ticket for the tapped room, then the socket. The subscription is sent once the server
        // says "authenticated", from the watermark of the given history. A test that starts here
        // has already used up one request of each kind.
        Open();
        Reply(u"/rooms?before_id=&limit=50"_s, rooms);
        Tap(u"SocialPopup/room0"_s);
        Reply(u"/capabilities"_s, uR"({"can_write":true})"_s);
        Reply(u"/messages?before_seq=&limit=50"_s, history);
        Reply(u"/session-tickets"_s, uR"({"ticket":"t1","websocket_path":"/ws"})"_s);
        sockets.Last().Accept();
        ProcessEvents();
        Push(uR"({"type":"authenticated"})"_s);
    }

    /// The server sends a frame, which the window takes on its next frame.
    void Push(const QString& frame) {
        sockets.Last().Push(frame);
        clock.Advance(20ms);
        ProcessEvents();
    }

    /// What the socket was sent, from the `from`th line of its history on.
    QStringList Frames(qsizetype from = 0) const {
        QStringList frames;
        for (const QString& line : sockets.history.mid(from)) {
            // A history line is the socket's number, a verb and the payload, as in "1 close". The
            // payload is taken from the second space to the end, because it may hold spaces
            // itself.
            if (line.section(u' ', 1, 1) == u"send") {
                frames.append(line.section(u' ', 2));
            }
        }
        return frames;
    }

    /// The bodies of the rows on show, from the top, without the marks that keep each in its own layout.
    QStringList Bodies() const {
        QStringList bodies;
        for (const SocialMessageItem& row : Rows()) {
            // The model keeps the newest row first, so each body is put in front of the others to
            // read from the top. Date headings are rows too: a page of three messages from one day
            // gives four bodies.
            bodies.prepend(QString(row.body).remove(QRegularExpression(u"[\u2066-\u2069]"_s)));
        }
        return bodies;
    }

    const QList<SocialMessageItem>& Rows() const {
        // The reference points into the window's model, so it must not be kept past the window's
        // life.
        return static_cast<SocialMessageList*>(window->MessageRows())->Rows();
    }

    /// Stored before the client is made, which serves the player stored then.
    const bool signedIn = (DataManager::Set<PlayerId>(u"p1"_s), true);
    SocialApiClient api{ServiceLocator::Find<HttpManager>()};
    ScriptedWebSocketClient sockets;
    // A guarded pointer: it turns null by itself when the popup is destroyed, which lets a test
    // check that the window is really gone.
    QPointer<SocialPopup> window;
};

TEST_F(SocialPopupTest, TheRoomsPageListsTheLiveAndTheArchivedRoomsAndPagesThroughThem) {
    Open();
    EXPECT_EQ(window->Status(), u"در حال دریافت لیگ‌ها…"_s);
    const QString longName =
        u"لیگ قهرمانان استان‌های شمالی کشور، دستهٔ نخست، گروه الف و ب"_s;
    // Three of the four rooms are live, which the count shows; r3 is archived and belongs to the
    // other tab.
    Reply(u"/rooms?before_id=&limit=50"_s,
          Page({Room(u"r1"_s, longName, u"active"_s, 3), Room(u"r2"_s, u"Premier League 4-3-3"_s),
                Room(u"r3"_s, u"لیگ پاییز"_s, u"archived"_s), Room(u"r4"_s, u"لیگ برتر"_s, u"active"_s, 120)},
               true));
    EXPECT_EQ(window->Status(), QString());
    Await(u"SocialPopup/room2"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/roomCount"_s), u"3 لیگ در جریان"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/room0/leagueName"_s), longName);
    EXPECT_EQ(TextOf(u"SocialPopup/room0/unreadCount"_s), u"3"_s);
    EXPECT_EQ(Find(u"SocialPopup/room1/unreadBadge"_s), nullptr);
    Screenshot(u"chat-rooms-live"_s);
    Window().resize(384, 860);
    Screenshot(u"chat-rooms-live-860"_s);

    // The next page repeats a room, which is listed once, and says there is more without giving any.
    DoubleTap(u"SocialPopup/moreRooms"_s);
    // The second tap of the two finds the load under way and asks for nothing. The page is asked
    // for from r4, the last room of the page before.
    EXPECT_EQ(CountOf(u"/rooms?before_id=r4&limit=50"_s), 1);
    Reply(u"/rooms?before_id=r4&limit=50"_s,
          Page({Room(u"r4"_s, u"لیگ برتر"_s), Room(u"r5"_s, u"لیگ تابستان"_s)}, true));
    // r1, r2, r4 and r5 make four: the repeated r4 adds nothing.
    EXPECT_EQ(TextOf(u"SocialPopup/roomCount"_s), u"4 لیگ در جریان"_s);
    Tap(u"SocialPopup/moreRooms"_s);
    Reply(u"/rooms?before_id=r5&limit=50"_s, Page({}, true));
    // An empty page gives no later id to ask from, so the button goes although the server claims
    // there is more.
    EXPECT_EQ(Find(u"SocialPopup/moreRooms"_s), nullptr);

    Tap(u"SocialPopup/roomTabs/tab1"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/roomCount"_s), u"1 لیگ آرشیوی"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/room0/leagueName"_s), u"لیگ پاییز"_s);
    EXPECT_EQ(Find(u"SocialPopup/room1"_s), nullptr);
    EXPECT_EQ(Find(u"SocialPopup/back"_s), nullptr);
    Window().resize(384, 680);
    Screenshot(u"chat-rooms-archived"_s);
}

TEST_F(SocialPopupTest, EachTabSaysWhatAnEmptyListMeansAndAFailedLoadOffersARetry) {
    Open();
    Reply(u"/rooms?before_id=&limit=50"_s, u"{}"_s, 503);
    EXPECT_TRUE(window->IsError());
    // A failed load isn't an empty list, so the text for an empty tab stays away until the server
    // has answered.
    EXPECT_EQ(Find(u"SocialPopup/empty"_s), nullptr);
    Screenshot(u"chat-rooms-failed"_s);
    Window().resize(384, 860);
    Screenshot(u"chat-rooms-failed-860"_s);

    Tap(u"SocialPopup/retry"_s);
    // The only room is archived, which leaves the live tab empty while the list as a whole is not.
    Reply(u"/rooms?before_id=&limit=50"_s, Page({Room(u"r3"_s, u"لیگ پاییز"_s, u"archived"_s)}, true));
    EXPECT_EQ(
        TextOf(u"SocialPopup/empty"_s),
        u"بعد از پیوستن به لیگ، می‌توانی با مربی‌های همان لیگ گفت‌وگو کنی."_s);
    // The pages run over both tabs: a live room may still come on the next one.
    EXPECT_NE(Find(u"SocialPopup/moreRooms"_s), nullptr);
    Screenshot(u"chat-rooms-empty-860"_s);
    Window().resize(384, 680);
    Screenshot(u"chat-rooms-empty"_s);
    Tap(u"SocialPopup/roomTabs/tab1"_s);
    EXPECT_EQ(Find(u"SocialPopup/empty"_s), nullptr);
    Tap(u"SocialPopup/roomTabs/tab0"_s);
    EXPECT_NE(Find(u"SocialPopup/empty"_s), nullptr);
}

TEST_F(SocialPopupTest, ARoomOpensOnItsNewestPageAndFollowsTheSocketFromItsWatermark) {
    // The history comes to exactly fifty messages, numbers 12 to 61 over three days. Its
    // watermark, 70, lies above the last message on purpose, to tell apart the two numbers from
    // which the subscription could start.
    QStringList history = Messages(12, 40, u"2023-12-30"_s) + Messages(41, 58, u"2023-12-31"_s);
    history.append(Message(
        59, u"Farhad Khosravi-Nejad Tabrizi of the Northern Provinces"_s,
        u"بازی ساعت 18:30 شروع می‌شود؛ نتیجه 2-1 بود و با 4-3-3 بازی کردیم. <b>not bold</b>"_s,
        u"2024-01-01"_s));
    history += Messages(60, 61, u"2024-01-01"_s);
    const QString name =
        u"لیگ قهرمانان استان‌های شمالی کشور، دستهٔ نخست، گروه 2"_s;
    EnterRoom(Page(history, true, 70, 12), Page({Room(u"r1"_s, name)}));
    EXPECT_EQ(window->Title(), SocialPresentation::AsWritten(name));
    EXPECT_EQ(window->Status(), LiveText);
    EXPECT_EQ(Frames().last(), uR"({"type":"subscribe","room_id":"r1","after_seq":70})"_s);
    EXPECT_NE(Find(u"SocialPopup/back"_s), nullptr);
    // The list opens at its newest end, so there is nothing to jump to.
    EXPECT_EQ(Find(u"SocialPopup/newest"_s), nullptr);
    Screenshot(u"chat-room"_s);
    Window().resize(384, 860);
    Screenshot(u"chat-room-860"_s);
}

TEST_F(SocialPopupTest, EventsComeInOrderAndAHoleIsFilledFromTheEventList) {
    EnterRoom(Page(Messages(1, 3), false, 3));
    EXPECT_EQ(Frames().last(), uR"({"type":"subscribe","room_id":"r1","after_seq":3})"_s);
    EXPECT_EQ(Bodies(), (QStringList{u"11 دی 1402"_s, u"پیام 1"_s, u"پیام 2"_s, u"پیام 3"_s}));

    Push(Event(4, Message(4, u"Sina"_s, u"پیام 4"_s)));
    // Number 5 of another room must not count as this room's 5: nothing is shown, and the cursor
    // stays at 4, as the request below confirms.
    Push(Event(5, Message(5, u"Sina"_s, u"جای دیگر"_s), u"r9"_s));
    EXPECT_EQ(Bodies().mid(4), QStringList{u"پیام 4"_s});

    // Event 7 comes before 5 and 6: they are read from the list, and all three follow in order.
    Push(Event(7, Message(7, u"Arash"_s, u"پیام 7"_s)));
    EXPECT_EQ(Asked().last(), u"GET /rooms/r1/events?after_seq=4&limit=100"_s);
    // Event 7 isn't in the answer. It was held back when it came and follows as soon as 6 is
    // applied.
    Reply(u"/events?after_seq=4&limit=100"_s,
          Page({Event(5, Message(5, u"Sina"_s, u"پیام 5"_s)), Event(6, Message(6, u"Sina"_s, u"پیام 6"_s))}));
    EXPECT_EQ(Bodies().mid(4), (QStringList{u"پیام 4"_s, u"پیام 5"_s, u"پیام 6"_s, u"پیام 7"_s}));

    // A watermark at the cursor, or for another room, asks for nothing; one above it replays from the cursor.
    const qsizetype asked = http.requests.size();
    Push(uR"({"type":"watermark","room_id":"r1","event_seq":7})"_s);
    Push(uR"({"type":"watermark","room_id":"r9","event_seq":30})"_s);
    EXPECT_EQ(http.requests.size(), asked);
    Push(uR"({"type":"watermark","room_id":"r1","event_seq":9})"_s);
    EXPECT_EQ(Asked(asked), QStringList{u"GET /rooms/r1/events?after_seq=7&limit=100"_s});
}

TEST_F(SocialPopupTest, ABurstOfFramesShowsWholeAtTheEndOfTheListOrWhereTheCoachHasScrolled) {
    EnterRoom(Page(Messages(1, 3), false, 3));
    // A burst as large as this one is read on a worker, and shows in the frame after.
    static_assert(60 >= ChatConnection::LargeBurst);
    const auto burst = [this](int from, int to) {
        // The last row before the burst is remembered so that the wait below can tell an untouched
        // list from one that is half filled.
        const QString before = Bodies().last();
        const QString last = u"پیام %1"_s.arg(to);
        for (int seq = from; seq <= to; ++seq) {
            sockets.Last().Push(Event(seq, Message(seq, u"Sina"_s, u"پیام %1"_s.arg(seq))));
        }
        bool isPartial = false;
        // The condition is looked at again and again, and notes whether the last row was ever
        // something between the old one and the final one. Frames go straight to the socket above,
        // because Push would let the window take each of them separately.
        Await(u"the burst"_s, [&] {
            isPartial = isPartial || (Bodies().last() != before && Bodies().last() != last);
            return Bodies().last() == last;
        });
        EXPECT_FALSE(isPartial);
    };
    burst(4, 63);
    // Of the 63 messages, 14 to 63 remain under one date heading, which makes 51 rows.
    EXPECT_EQ(Bodies().size(), 51) << "The last 50 messages and their day";
    EXPECT_EQ(Bodies().last(), u"پیام 63"_s);
    // The position is measured from the newest end, so near 0 means the bottom of the
    // conversation.
    EXPECT_LT(Await(u"SocialPopup/messages"_s).property("position").toReal(), 0.05);
    EXPECT_EQ(Find(u"SocialPopup/newest"_s), nullptr);

    Drag(u"SocialPopup/messages"_s, {0, 300});
    burst(64, 65);
    EXPECT_EQ(Bodies().last(), u"پیام 65"_s);
    EXPECT_GT(Find(u"SocialPopup/messages"_s)->property("position").toReal(), 0.05) << "It stays where it was";
    Await(u"SocialPopup/newest"_s);
}

TEST_F(SocialPopupTest, AReplayAsksUntilTheListEndsButNotAgainForAPageThatMovesNothing) {
    EnterRoom(Page(Messages(1, 2), false, 2));
    Push(uR"({"type":"watermark","room_id":"r1","event_seq":6})"_s);
    // The page holds event 3 and claims more, so the replay goes on from 3 without a new
    // watermark.
    Reply(u"/events?after_seq=2&limit=100"_s, Page({Event(3, Message(3, u"Sina"_s, u"پیام 3"_s))}, true));
    // A watermark during the replay makes it run once more, from wherever the page left the cursor.
    Push(uR"({"type":"watermark","room_id":"r1","event_seq":8})"_s);
    Reply(u"/events?after_seq=3&limit=100"_s, Page({Event(4, Message(4, u"Sina"_s, u"پیام 4"_s))}));
    // This pass is the one that the second watermark asked for, from 4. It ends at 5 although the
    // watermark said 8, because the page says there is no more.
    Reply(u"/events?after_seq=4&limit=100"_s, Page({Event(5, Message(5, u"Sina"_s, u"پیام 5"_s))}));
    EXPECT_EQ(Bodies().mid(3), (QStringList{u"پیام 3"_s, u"پیام 4"_s, u"پیام 5"_s}));
    EXPECT_EQ(http.Unanswered(), 0);

    // The list still lacks event 6 and gives only what lies behind the hole, or claims more and gives nothing:
    // either pass leaves the cursor where it was, and the replay waits for the next watermark.
    for (const QString& page : {Page({Event(7, Message(7, u"Sina"_s, u"پیام 7"_s))}, true), Page({}, true)}) {
        Push(uR"({"type":"watermark","room_id":"r1","event_seq":9})"_s);
        Reply(u"/events?after_seq=5&limit=100"_s, page);
        // Asking again from an unmoved cursor would get the same page for ever, so has_more alone
        // must not start another request.
        EXPECT_EQ(http.Unanswered(), 0) << page.toStdString();
    }
    EXPECT_EQ(CountOf(u"/events?after_seq=5&limit=100"_s), 2);
    Push(uR"({"type":"watermark","room_id":"r1","event_seq":9})"_s);
    // Event 6 closes the hole, and 7, kept from the first of the two passes above, comes out
    // behind it without being sent again.
    Reply(u"/events?after_seq=5&limit=100"_s, Page({Event(6, Message(6, u"Sina"_s, u"پیام 6"_s))}));
    EXPECT_EQ(Bodies().mid(3), (QStringList{u"پیام 3"_s, u"پیام 4"_s, u"پیام 5"_s, u"پیام 6"_s, u"پیام 7"_s}));
}

TEST_F(SocialPopupTest, AFailedReplayOffersARetryAndAVanishedEventListReloadsTheRoom) {
    EnterRoom(Page(Messages(1, 2), false, 2));
    Push(uR"({"type":"watermark","room_id":"r1","event_seq":4})"_s);
    // The cursor is still at 2 after the failure, so the retry repeats the same address.
    Reply(u"/events?after_seq=2&limit=100"_s, u"{}"_s, 500);
    EXPECT_TRUE(window->IsError());
    Tap(u"SocialPopup/retry"_s);
    // This answer means that the missing events can't be had any more. The room is read afresh
    // from its newest page in place of another replay.
    Reply(u"/events?after_seq=2&limit=100"_s, uR"({"code":"events_expired"})"_s, 410);
    const qsizetype sent = sockets.history.size();
    Reply(u"/messages?before_seq=&limit=50"_s, Page(Messages(20, 22), true, 40, 20));
    EXPECT_EQ(Bodies(), (QStringList{u"11 دی 1402"_s, u"پیام 20"_s, u"پیام 21"_s, u"پیام 22"_s}));
    // The cursor jumps to the new page's watermark, 40, and the socket that is already open is
    // subscribed again from there.
    EXPECT_EQ(Frames(sent), QStringList{uR"({"type":"subscribe","room_id":"r1","after_seq":40})"_s});
    EXPECT_NE(Find(u"SocialPopup/older"_s), nullptr);
    EXPECT_FALSE(window->IsError()) << "The failed replay is over";
}

TEST_F(SocialPopupTest, AReloadAfterTheEventListIsGoneKeepsTheMessagesThatTheServerHasNotTaken) {
    const PendingMessageStore store;
    const MessageDto unsent{.roomId = u"r1"_s,
                            .clientMessageId = u"c-unsent"_s,
                            .authorPlayerId = u"p1"_s,
                            .authorName = u"شما"_s,
                            .kind = u"text"_s,
                            .body = u"نرسیده"_s};
    MessageDto delivered = unsent;
    delivered.clientMessageId = u"c-delivered"_s;
    delivered.body = u"رسیده"_s;
    // The store is filled before the room is opened, since the window takes up its unsent messages
    // on opening.
    ASSERT_TRUE(store.Save(u"p1"_s, u"r1"_s, {unsent, delivered}));
    EnterRoom(Page(Messages(1, 2), false, 2));
    // The two unsent messages stand below the date and the two delivered ones, hence the offset of
    // three.
    EXPECT_EQ(Bodies().mid(3), (QStringList{u"نرسیده"_s, u"رسیده"_s}));

    Push(uR"({"type":"watermark","room_id":"r1","event_seq":5})"_s);
    Reply(u"/events?after_seq=2&limit=100"_s, uR"({"code":"events_expired"})"_s, 410);
    // Message 9 carries the client id of one stored message. That one now counts as delivered: it
    // shows once, as the server's row, and leaves the store, while the other moves below the
    // loaded page.
    Reply(u"/messages?before_seq=&limit=50"_s,
          Page({Message(8, u"Sina"_s, u"پیام 8"_s), Message(9, u"p1"_s, u"رسیده"_s, u"2024-01-01"_s, u"c-delivered"_s)},
               false, 12));
    EXPECT_EQ(Bodies(), (QStringList{u"11 دی 1402"_s, u"پیام 8"_s, u"رسیده"_s, u"نرسیده"_s}));
    EXPECT_TRUE(Rows().first().isPending) << "The newest row, at the bottom";
    // The size is asserted first because first() on an empty list isn't allowed.
    ASSERT_EQ(store.Load(u"p1"_s, u"r1"_s).size(), 1);
    EXPECT_EQ(store.Load(u"p1"_s, u"r1"_s).first().clientMessageId, u"c-unsent"_s);
    EXPECT_EQ(Frames().last(), uR"({"type":"subscribe","room_id":"r1","after_seq":12})"_s);
}

TEST_F(SocialPopupTest, OlderPagesReplaceTheListUntilTheNewestAreAskedForAgain) {
    EnterRoom(Page(Messages(101, 150), true, 150, 101));
    Tap(u"SocialPopup/older"_s);
    EXPECT_EQ(Asked().last(), u"GET /rooms/r1/messages?before_seq=101&limit=50"_s);
    Reply(u"/messages?before_seq=101&limit=50"_s, Page(Messages(51, 100, u"2023-12-31"_s), true, 150, 51));
    // The older page takes the place of the newest one and isn't joined to it: the list starts at
    // 51 and ends at 100.
    EXPECT_EQ(Bodies().mid(0, 2), (QStringList{u"10 دی 1402"_s, u"پیام 51"_s}));
    EXPECT_EQ(Bodies().last(), u"پیام 100"_s);
    EXPECT_GT(Await(u"SocialPopup/messages"_s).property("position").toReal(), 0.95) << "At the oldest message";
    EXPECT_NE(Find(u"SocialPopup/newest"_s), nullptr);

    // A new message while older ones are browsed is kept for later; the list stays where it is.
    Push(Event(151, Message(151, u"Sina"_s, u"تازه"_s)));
    // The event is taken in, but the rows on show belong to an older page and don't change.
    EXPECT_EQ(Bodies().last(), u"پیام 100"_s);

    Tap(u"SocialPopup/older"_s);
    Reply(u"/messages?before_seq=51&limit=50"_s, Page(Messages(1, 50, u"2023-12-30"_s), false, 150, 0));
    EXPECT_EQ(Bodies().at(1), u"پیام 1"_s);
    EXPECT_EQ(Find(u"SocialPopup/older"_s), nullptr) << "The room's first message is shown";
    Screenshot(u"chat-room-older"_s);

    Tap(u"SocialPopup/newest"_s);
    // No messages request is answered between the tap and this line: the newest rows come from
    // what the window kept, event 151 among them.
    EXPECT_EQ(Bodies().last(), u"تازه"_s);
    EXPECT_EQ(Bodies().size(), 51) << "The last 50 messages and their day";
    AwaitGone(u"SocialPopup/newest"_s);
    Tap(u"SocialPopup/older"_s);
    // With 151 added and the list held to fifty, 101 dropped out. The next older page is therefore
    // asked for before 102, the oldest row on show, and not before 101 as the first page had said.
    EXPECT_EQ(Asked().last(), u"GET /rooms/r1/messages?before_seq=102&limit=50"_s);
}

TEST_F(SocialPopupTest, AFailuresRetryOutlastsTheConnectionsNewsAndGoesWithThePage) {
    EnterRoom(Page(Messages(101, 150), true, 150, 101));
    Tap(u"SocialPopup/older"_s);
    // This failure belongs to the older page. The rest of the test sets it against the failures of
    // the connection.
    Reply(u"/messages?before_seq=101&limit=50"_s, u"{}"_s, 503);

    // The server goes down: the lost socket and each attempt to reach it again take the status line, not the retry.
    sockets.Last().CloseFromServer(1006);
    ProcessEvents();
    EXPECT_EQ(window->Status(),
              u"اتصال قطع شد؛ برای وصل‌شدن دوباره تلاش می‌کنیم."_s);
    clock.Advance(3s);
    ProcessEvents();
    // Some seconds after the loss the window has asked for a new ticket by itself; refusing it
    // makes the connection fail a second time.
    Reply(u"/session-tickets"_s, u"{}"_s, 503);
    EXPECT_EQ(window->Status(), u"در حال بازیابی اتصال گفت‌وگو…"_s);
    // The retry still repeats the load of the older page, as the count shows, although the status
    // line has moved on to the connection.
    Tap(u"SocialPopup/retry"_s);
    EXPECT_EQ(CountOf(u"/messages?before_seq=101&limit=50"_s), 2);
    Reply(u"/messages?before_seq=101&limit=50"_s, Page(Messages(51, 100), true, 150, 51));
    EXPECT_EQ(Bodies().last(), u"پیام 100"_s);

    Tap(u"SocialPopup/back"_s);
    // The rooms page doesn't inherit a retry from the room that was left.
    EXPECT_EQ(Find(u"SocialPopup/retry"_s), nullptr);
}

TEST_F(SocialPopupTest, TheRoomIsMarkedReadWhileItsNewestMessagesAreInSight) {
    EnterRoom(Page(Messages(1, 30), false, 30));
    const qsizetype from = http.requests.size();
    // 1900 ms, even with the 20 ms that Push added on entering, stays short of the two seconds;
    // the 200 ms below go past them.
    clock.Advance(1900ms);
    ProcessEvents();
    EXPECT_EQ(Asked(from), QStringList{}) << "It waits two seconds first";
    clock.Advance(200ms);
    ProcessEvents();
    EXPECT_EQ(Asked(from), QStringList{uR"(PUT /rooms/r1/read {"message_seq":30})"_s});
    Reply(u"/read"_s, uR"({"message_seq":30})"_s);
    clock.Advance(10s);
    ProcessEvents();
    EXPECT_EQ(CountOf(u"/read"_s), 1) << "Not twice for the same message";

    // Nothing is marked while the coach reads further up, while a dialog covers the window, or in the background.
    Drag(u"SocialPopup/messages"_s, {0, 300});
    // Finds a body by its text and gives its height in the scene, or -1 when no such label exists.
    // The assertion below thus rules out both a missing label and one above the window's top.
    const auto placeOf = [this](const QString& body) {
        for (QQuickItem* label : FindAll(u"SocialPopup/messages/body"_s)) {
            if (label->property("text").toString() == body) {
                return label->mapToScene({}).y();
            }
        }
        return -1.0;
    };
    const QString seen = FindAll(u"SocialPopup/messages/body"_s).first()->property("text").toString();
    const qreal place = placeOf(seen);
    ASSERT_GE(place, 0);
    Push(Event(31, Message(31, u"Sina"_s, u"پیام 31"_s)));
    // The new row is added at the newest end, below the rows in sight, and must not push them.
    EXPECT_NEAR(placeOf(seen), place, 0.5) << "The rows in sight stay where they are";
    clock.Advance(5s);
    ProcessEvents();
    EXPECT_EQ(CountOf(u"/read"_s), 1);
    Tap(u"SocialPopup/newest"_s);
    // The dialog opens at once after the jump to the newest message, before two seconds have
    // passed, so message 31 isn't marked yet.
    auto* dialog = PopupManager::Show<SocialConfirmPopup>(u"حذف پیام"_s, u"؟"_s, u"حذف"_s, Action<>());
    clock.Advance(5s);
    ProcessEvents();
    EXPECT_EQ(CountOf(u"/read"_s), 1);
    // The order matters: the application goes to the background before the dialog closes, so the
    // room is never uncovered and in front in between.
    application.SetInBackground(true);
    dialog->Close();
    clock.Advance(5s);
    ProcessEvents();
    EXPECT_EQ(CountOf(u"/read"_s), 1);
    application.SetInBackground(false);
    // Long enough for a whole two-second wait after the return.
    clock.Advance(2100ms);
    ProcessEvents();
    EXPECT_EQ(Asked().filter(u"/read"_s).last(), uR"(PUT /rooms/r1/read {"message_seq":31})"_s);
}

TEST_F(SocialPopupTest, WritingIsAskedForOnOpeningAndEveryFifteenSecondsWhileTheRoomIsInFront) {
    EnterRoom(Page(Messages(1, 3), false, 3));
    EXPECT_TRUE(window->CanWrite());
    // Together with the 20 ms of Push this stays below fifteen seconds; the next step crosses
    // them. The one request counted so far was made on opening.
    clock.Advance(14900ms);
    ProcessEvents();
    EXPECT_EQ(CountOf(u"/capabilities"_s), 1);
    clock.Advance(200ms);
    ProcessEvents();
    Reply(u"/capabilities"_s, uR"({"can_write":false,"reason":"muted"})"_s);
    EXPECT_FALSE(window->CanWrite());

    auto* dialog = PopupManager::Show<SocialConfirmPopup>(u"حذف پیام"_s, u"؟"_s, u"حذف"_s, Action<>());
    // Forty seconds would hold two more turns of fifteen, and neither asks.
    clock.Advance(40s);
    ProcessEvents();
    EXPECT_EQ(CountOf(u"/capabilities"_s), 2) << "Not while covered";
    dialog->Close();
    AwaitGone(u"SocialConfirmPopup"_s);
    EXPECT_EQ(CountOf(u"/capabilities"_s), 3) << "Asked again once uncovered";
    Reply(u"/capabilities"_s, u"{}"_s, 500);
    // A failed answer leaves the last known one standing, and that was a refusal.
    EXPECT_FALSE(window->CanWrite());
    // The failure doesn't stop the turns: the next request comes after the usual fifteen seconds.
    clock.Advance(15100ms);
    ProcessEvents();
    Reply(u"/capabilities"_s, uR"({"can_write":true})"_s);
    EXPECT_TRUE(window->CanWrite());
}

TEST_F(SocialPopupTest, AnArchivedRoomTurnsReadOnlyAndMovesToTheArchivedTab) {
    EnterRoom(Page(Messages(1, 3), false, 3),
              Page({Room(u"r1"_s, u"لیگ برتر"_s, u"active"_s, 4), Room(u"r2"_s, u"لیگ پاییز"_s, u"archived"_s)}));
    // Number 4 follows the watermark 3 directly, so the event is applied at once without a replay.
    Push(uR"({"protocol_version":1,"type":"chat.room.archived","room_id":"r1","event_seq":4})"_s);
    EXPECT_FALSE(window->CanWrite());
    EXPECT_EQ(window->Status(),
              u"لیگ تمام شد؛ این گفت‌وگو حالا فقط خواندنی است."_s);
    Tap(u"SocialPopup/back"_s);
    // The room changes tabs in the list that the window already has, with no new request to the
    // server.
    EXPECT_EQ(CountOf(u"/rooms?before_id=&limit=50"_s), 1) << "The rooms are read once a window";
    EXPECT_EQ(Frames().last(), uR"({"type":"unsubscribe","room_id":"r1"})"_s);
    // r1 was the only live room, so the live tab is empty now; the archived one has two.
    EXPECT_NE(Find(u"SocialPopup/empty"_s), nullptr);
    Tap(u"SocialPopup/roomTabs/tab1"_s);
    Await(u"SocialPopup/room1"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/roomCount"_s), u"2 لیگ آرشیوی"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/room0/detail"_s), u"آرشیو · فقط خواندنی"_s);
}

TEST_F(SocialPopupTest, TheSocketIsLetGoInTheBackgroundAndFollowsTheRoomAgainOnReturn) {
    EnterRoom(Page(Messages(1, 3), false, 3));
    Push(Event(4, Message(4, u"Sina"_s, u"پیام 4"_s)));
    application.SetInBackground(true);
    ProcessEvents();
    // Going to the background closes the first socket from this side and not just its
    // subscription.
    EXPECT_EQ(sockets.history.last(), u"1 close"_s);
    EXPECT_EQ(window->Status(),
              u"اتصال قطع شد؛ برای وصل‌شدن دوباره تلاش می‌کنیم."_s);

    const qsizetype from = http.requests.size();
    application.SetInBackground(false);
    ProcessEvents();
    // A ticket serves for one connection here, so the return asks for a new one as well as for the
    // writing rights.
    EXPECT_EQ(Asked(from), (QStringList{u"GET /capabilities"_s, u"POST /session-tickets {}"_s}));
    EXPECT_FALSE(window->CanWrite()) << "Writing waits for the answer";
    Reply(u"/capabilities"_s, uR"({"can_write":true})"_s);
    Reply(u"/session-tickets"_s, uR"({"ticket":"t2","websocket_path":"/ws"})"_s);
    sockets.Last().Accept();
    ProcessEvents();
    // The size is taken after the second socket has been accepted and before it is authenticated,
    // so that only the new subscription is compared.
    const qsizetype sent = sockets.history.size();
    Push(uR"({"type":"authenticated"})"_s);
    // The subscription goes on from event 4, which came over the first socket, and not from the
    // page's watermark of 3; otherwise event 4 would be sent twice.
    EXPECT_EQ(Frames(sent), QStringList{uR"({"type":"subscribe","room_id":"r1","after_seq":4})"_s});
    EXPECT_EQ(window->Status(), LiveText);
}

TEST_F(SocialPopupTest, AnotherPlayerClosesTheWindowAndItsLateAnswersReachNothing) {
    EnterRoom(Page(Messages(20, 30), true, 30, 20));
    // This request is left waiting on purpose, so that its answer comes after the window has
    // closed.
    Tap(u"SocialPopup/older"_s);
    DataManager::Set<PlayerId>(u"p2"_s);
    clock.Advance(1s);
    AwaitGone(u"SocialPopup"_s);
    // Every waiting request now gets a valid page. The answer must not reach the destroyed window
    // or bring it back.
    http.AnswerEach([](const QString&) { return Page(Messages(1, 19)); });
    ProcessEvents();
    EXPECT_EQ(window, nullptr);
}

TEST_F(SocialPopupTest, ALoadWhoseRoomsPageWasLeftStartsAgainWhenTheCoachIsBack) {
    Open();
    Reply(u"/rooms?before_id=&limit=50"_s, Page({Room(u"r1"_s, u"لیگ برتر"_s)}, true));
    // The page is asked for and then left before its answer. Coming back asks for the same page
    // again, so two requests with one address are waiting.
    Tap(u"SocialPopup/moreRooms"_s);
    Tap(u"SocialPopup/room0"_s);
    Tap(u"SocialPopup/back"_s);
    Reply(u"/rooms?before_id=r1&limit=50"_s, Page({Room(u"r2"_s, u"لیگ پاییز"_s)}));
    EXPECT_EQ(Find(u"SocialPopup/room1"_s), nullptr) << "The answer came to a page that had been left";
    // Reply takes the oldest waiting request first, so the answer above went to the abandoned one
    // and this goes to the new one, which is listed.
    Reply(u"/rooms?before_id=r1&limit=50"_s, Page({Room(u"r2"_s, u"لیگ پاییز"_s)}));
    Await(u"SocialPopup/room1"_s);
    EXPECT_EQ(TextOf(u"SocialPopup/room1/leagueName"_s), u"لیگ پاییز"_s);
}

TEST_F(SocialPopupTest, ARoomOpenedByItsIdIsLookedForPageByPage) {
    window = PopupManager::Show<SocialPopup>(api, u"http://chat.test:8080"_s);
    // The window is opened without ShowRooms: the search itself asks for the first page of rooms.
    window->OpenRoomById(u"r7"_s);
    Reply(u"/rooms?before_id=&limit=50"_s, Page({Room(u"r1"_s, u"لیگ برتر"_s)}, true));
    // The room is on this page, so the search ends here although the page says there is more.
    Reply(u"/rooms?before_id=r1&limit=50"_s, Page({Room(u"r7"_s, u"لیگ هفتم"_s)}, true));
    EXPECT_EQ(window->Title(), SocialPresentation::AsWritten(u"لیگ هفتم"_s));
    EXPECT_EQ(CountOf(u"/messages?before_seq=&limit=50"_s), 1);

    window->OpenRoomById(u"r8"_s);
    // A new search starts from the first page again. r8 is on neither page, and it is the end of
    // the list, has_more false, that turns the search into an error.
    Reply(u"/rooms?before_id=&limit=50"_s, Page({Room(u"r1"_s, u"لیگ برتر"_s)}, true));
    Reply(u"/rooms?before_id=r1&limit=50"_s, Page({Room(u"r7"_s, u"لیگ هفتم"_s)}));
    EXPECT_EQ(window->Status(), u"این لیگ در فهرست لیگ‌های تو پیدا نشد."_s);
    EXPECT_TRUE(window->IsError());
}

TEST_F(SocialPopupTest, TheRootFindsTheOpenWindowAndItsEndIsToldBeforeTheDialogsCloseInTheirOrder) {
    ServiceLocator::Register<SocialWindow, ISocialWindow>(std::make_unique<SocialWindow>());
    auto& windows = ServiceLocator::Find<SocialWindow>();
    SocialSession session(ServiceLocator::Find<HttpManager>(), u"http://chat.test:8080/"_s, {});
    ISocialConversation* conversation = windows.FindOrShow(session);
    ASSERT_NE(conversation, nullptr);
    // A second call while the window is open gives back the same conversation and opens no other.
    EXPECT_EQ(windows.FindOrShow(session), conversation);
    conversation->ShowRooms();
    Await(u"SocialPopup/roomTabs"_s);
    // The elements of a braced list are evaluated from left to right, so the window and its
    // dialogs open in the order written here.
    const QList<Popup*> shown{popups->GetPopup<SocialPopup>(),
                              PopupManager::Show<SocialReportPopup>(api, u"user"_s, u"p2"_s, std::nullopt),
                              PopupManager::Show<SocialConfirmPopup>(u"حذف پیام"_s, u"؟"_s, u"حذف"_s, Action<>()),
                              PopupManager::Show<SocialMessageActionsPopup>()};
    for (Popup* dialog : shown) {
        // Each popup writes its class name when it starts to close, while the object still exists,
        // into the same list that Note writes to. This puts the session's end and the closings in
        // one order.
        QObject::connect(dialog, &Popup::closingStarted,
                         [this, dialog] { happened.append(QString::fromLatin1(dialog->metaObject()->className())); });
    }
    session.Dispose(Note(u"session changed"_s));
    AwaitGone(u"SocialPopup"_s);
    EXPECT_FALSE(popups->HasOpenPopups());
    // The session's end is told first, while the popups are still open; then they close from the
    // last opened to the first, with the chat window at the end.
    EXPECT_THAT(happened, ElementsAre(u"session changed"_s, u"SocialMessageActionsPopup"_s, u"SocialConfirmPopup"_s,
                                      u"SocialReportPopup"_s, u"SocialPopup"_s));
}

} // namespace
