/*
 * Tests the chat of the development server from outside, over real HTTP and websockets, while
 * helpers such as `SayInRoom` act on the server directly to play the other coaches or force a
 * state. Each message, edit, deletion and archiving becomes a numbered event of its room, and the
 * same numbers serve the event list, the socket's backlog and its live frames. A socket needs a
 * ticket fetched over HTTP, then a subscription that names the last event it has. Most tests share
 * a fixture with a frozen clock and silent coaches; the last ones let the coaches talk.
 */
#include "ApiClient.h"
#include "ChatSocket.h"
#include "devserver/account/TierLadder.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/leagues/Contracts.h"

#include <QTemporaryDir>
#include <QUuid>

using namespace devserver;

namespace {

const QString Chat = u"/api/v1/chat"_s;

// A value that isn't an object gives an empty list, so it fails the comparison with the expected
// names.
QStringList Members(const QJsonValue& document) {
    QStringList names = document.toObject().keys();
    names.sort();
    return names;
}

// `member` chooses the numbering: messages count by `message_seq`, events by `event_seq`, and the
// two drift apart once a message is edited or deleted.
QList<qint64> Seqs(const QJsonValue& items, const char* member) {
    QList<qint64> seqs;
    for (const QJsonValue item : items.toArray()) {
        seqs.append(item[QLatin1String(member)].toInteger());
    }
    return seqs;
}

QString SocketUrl(const DevServer& server) {
    return QString(server.Url()).replace(u"http:"_s, u"ws:"_s) + u"/ws"_s;
}

/// A socket that has presented a fresh ticket of the client's.
std::unique_ptr<ChatSocket> Authenticated(const DevServer& server, ApiClient& client) {
    auto socket = std::make_unique<ChatSocket>(SocketUrl(server));
    // The ticket is spent by this frame, so each socket fetches its own. Taking the answer empties
    // the frames, and a test's next `Take` starts with what follows.
    socket->Send({{"type", "auth"}, {"ticket", client.Post(Chat + u"/session-tickets"_s)["ticket"]}});
    EXPECT_EQ(socket->Take(1).value(0)["type"], u"authenticated"_s);
    return socket;
}

// The message id is fixed, so a second call by the same client in the same room would count as a
// repeat of the first and not as a new question.
Answer Ask(ApiClient& client, const QString& room) {
    return client.Post(Chat + u"/rooms/"_s + room + u"/messages"_s,
                       {{"client_message_id", "q"}, {"kind", "text"}, {"body", "خوبید؟"}});
}

class DevServerChatTest : public testing::Test {
protected:
    DevServerChatTest() {
        // Comes before the club is seeded, because coaches who may talk put a welcome into the
        // room, and the tests count on their own first message being number 1.
        QuietOtherCoaches(server);
        SeedClub(server, u"phone"_s);
        // The requests for rooms need the token that this keeps.
        client.SignIn();
        room = client.Get(Chat + u"/rooms"_s)["items"][0]["id"].toString();
    }

    QString RoomPath(const QString& path = {}) const { return Chat + u"/rooms/"_s + room + path; }
    // Each call makes a new message id, so the same words said twice are two messages. The answer
    // isn't checked here, which lets tests use it for refusals as well.
    Answer Say(const QString& body, const QJsonValue& replyTo = {}) {
        return client.Post(RoomPath(u"/messages"_s), {{"client_message_id", QUuid::createUuid().toString()},
                                                      {"kind", "text"},
                                                      {"body", body},
                                                      {"sticker_id", QJsonValue()},
                                                      {"reply_to_id", replyTo}});
    }
    // `after` itself is left out: 0 lists from the first event.
    Answer Events(qint64 after, int limit = 100) {
        return client.Get(RoomPath(u"/events?after_seq=%1&limit=%2"_s.arg(after).arg(limit)));
    }
    int Unread() { return client.Get(Chat + u"/unread"_s)["unread_count"].toInt(); }
    QString SocketUrl() const { return ::SocketUrl(server); }
    std::unique_ptr<ChatSocket> Authenticated() { return ::Authenticated(server, client); }

    // Declared first because the coach and the client below are made from it. Time stands still
    // until a test advances it, so limits and lifetimes that depend on time can be met exactly.
    DevServer server{{.startTime = QDateTime({2030, 3, 21}, {10, 0}, Qt::UTC), .freezeClock = true}};
    Coach& coach = server.CoachOf(u"phone"_s);
    ApiClient client{server.Url()};
    QString room;
};

TEST_F(DevServerChatTest, AnswersHaveTheMembersThatTheGameReads) {
    const QStringList page{u"has_more"_s, u"items"_s, u"next_before_seq"_s, u"next_seq"_s, u"watermark"_s};
    const QStringList message{u"asset_version"_s, u"author_avatar"_s,
                              u"author_name"_s,   u"author_player_id"_s,
                              u"body"_s,          u"client_message_id"_s,
                              u"created_at"_s,    u"deleted"_s,
                              u"edited_at"_s,     u"id"_s,
                              u"kind"_s,          u"message_seq"_s,
                              u"moderated"_s,     u"reply_to_id"_s,
                              u"room_id"_s,       u"sticker_id"_s,
                              u"version"_s};
    // Sent before anything is read, so that the history and the event list have a first item to
    // look at.
    const Answer sent = Say(u"سلام"_s);
    const Answer rooms = client.Get(Chat + u"/rooms"_s);
    const Answer history = client.Get(RoomPath(u"/messages?before_seq=&limit=50"_s));
    const Answer events = Events(0);
    const std::pair<QJsonValue, QStringList> documents[] = {
        {rooms.json, page},
        {rooms["items"][0],
         {u"id"_s, u"last_event_seq"_s, u"last_message_seq"_s, u"last_read_message_seq"_s, u"league_instance_id"_s,
          u"name"_s, u"status"_s, u"unread_count"_s}},
        {sent.json, message},
        {history.json, page},
        {history["items"][0], message},
        {events["items"][0], {u"event_seq"_s, u"message"_s, u"protocol_version"_s, u"room_id"_s, u"type"_s}},
        {client.Get(Chat + u"/capabilities"_s).json, {u"can_write"_s, u"reason"_s}},
        {client.Get(Chat + u"/unread"_s).json, {u"unread_count"_s}},
        {client.Put(RoomPath(u"/read"_s), {{"message_seq", 1}}).json, {u"message_seq"_s}},
        {client.Get(u"/api/v1/notification-preferences"_s).json, {u"chat_enabled"_s, u"general_enabled"_s}},
        {client.Post(Chat + u"/session-tickets"_s).json, {u"expires_at"_s, u"ticket"_s, u"websocket_path"_s}},
        {client.Put(Chat + u"/presence"_s, {{"session_id", "s"}, {"foreground", true}}).json,
         {u"foreground"_s, u"session_id"_s}},
        {client.Get(RoomPath(u"/messages/nothing"_s)).json, {u"code"_s, u"details"_s, u"message"_s}},
    };
    // The names must match exactly: a member too many fails as surely as one that is missing.
    for (const auto& [document, names] : documents) {
        EXPECT_EQ(Members(document), names) << testing::PrintToString(document);
    }
    EXPECT_EQ(sent.status, 201);
    EXPECT_FALSE(QUuid::fromString(room).isNull());
    EXPECT_FALSE(QUuid::fromString(sent["id"].toString()).isNull());
    EXPECT_EQ(rooms["items"][0]["status"], u"live"_s);
    EXPECT_EQ(sent["author_player_id"], coach.id);
}

TEST_F(DevServerChatTest, MessagesAreNumberedFromOneInEachRoomAndPagedOldestFirst) {
    for (const QString& body : {u"یک"_s, u"دو"_s, u"سه"_s}) {
        Say(body);
    }
    // An empty `before_seq` starts from the newest message. Of three messages the page holds 2 and
    // 3, in rising order although the paging goes backwards.
    const Answer newest = client.Get(RoomPath(u"/messages?before_seq=&limit=2"_s));
    EXPECT_EQ(Seqs(newest["items"], "message_seq"), (QList<qint64>{2, 3}));
    EXPECT_EQ(newest["has_more"], true);
    EXPECT_EQ(newest["watermark"], 3);
    // The cursor from the first page leads to what lies before it, which is message 1 alone, so
    // nothing more remains.
    const Answer older =
        client.Get(RoomPath(u"/messages?before_seq=%1&limit=2"_s.arg(newest["next_before_seq"].toInteger())));
    EXPECT_EQ(Seqs(older["items"], "message_seq"), QList<qint64>{1});
    EXPECT_EQ(older["has_more"], false);
    EXPECT_EQ(older["items"][0]["body"], u"یک"_s);

    // A second device with its own club gets another room, whose numbers start from 1 although the
    // first room is already at 3.
    ApiClient other(server.Url());
    SeedClub(server, u"tablet"_s);
    other.SignIn(u"tablet"_s);
    const QString otherRoom = other.Get(Chat + u"/rooms"_s)["items"][0]["id"].toString();
    EXPECT_NE(otherRoom, room);
    const Answer first = other.Post(Chat + u"/rooms/"_s + otherRoom + u"/messages"_s,
                                    {{"client_message_id", "c"}, {"kind", "text"}, {"body", "x"}});
    EXPECT_EQ(first["message_seq"], 1);
    EXPECT_EQ(client.Get(Chat + u"/rooms/"_s + otherRoom + u"/messages"_s).Code(), u"chat_not_member"_s);
}

TEST_F(DevServerChatTest, ARepeatedSendAnswersTheSameMessageOnce) {
    const QJsonObject send{{"client_message_id", "once"}, {"kind", "text"}, {"body", "hi"}};
    const Answer first = client.Post(RoomPath(u"/messages"_s), send);
    // A client that lost the first answer can send again with the same id: it gets 200 in place of
    // 201, the same message, and no second event.
    const Answer again = client.Post(RoomPath(u"/messages"_s), send);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again["id"], first["id"]);
    EXPECT_EQ(Events(0)["items"].toArray().size(), 1);
}

TEST_F(DevServerChatTest, AnEditNeedsTheVersionItChangesAndADeleteKeepsTheNumber) {
    const Answer sent = Say(u"اول"_s);
    const QString path = RoomPath(u"/messages/"_s + sent["id"].toString());
    // A new message has version 1, and each change raises it by one: the edit makes it 2, the
    // deletion 3.
    const Answer edited = client.Patch(path, {{"body", "دوم"}, {"expected_version", 1}});
    EXPECT_EQ(edited["version"], 2);
    EXPECT_EQ(edited["body"], u"دوم"_s);
    EXPECT_TRUE(edited["edited_at"].isString());

    // This edit still expects version 1 after the message has moved to 2, so it is refused and the
    // text stays as the first edit left it.
    const Answer stale = client.Patch(path, {{"body", "سوم"}, {"expected_version", 1}});
    EXPECT_EQ(stale.status, 409);
    EXPECT_EQ(stale.Code(), u"version_conflict"_s);
    EXPECT_EQ(client.Get(path)["body"], u"دوم"_s);

    const Answer deleted = client.Delete(path);
    EXPECT_EQ(deleted["deleted"], true);
    EXPECT_TRUE(deleted["body"].isNull());
    EXPECT_EQ(deleted["version"], 3);
    EXPECT_EQ(deleted["message_seq"], 1);
    EXPECT_EQ(client.Delete(path)["version"], 3) << "a repeated delete changes nothing";
    EXPECT_EQ(client.Patch(path, {{"body", "x"}, {"expected_version", 3}}).Code(), u"message_deleted"_s);

    // Each event carries the message as it was then, so the versions read 1, 2, 3 and not 3
    // throughout. The refused edits and the repeated delete have left no event.
    QStringList types;
    for (const QJsonValue event : Events(0)["items"].toArray()) {
        types.append(event["type"].toString() + u' ' + QString::number(event["message"]["version"].toInt()));
    }
    EXPECT_EQ(types,
              (QStringList{u"chat.message.created 1"_s, u"chat.message.updated 2"_s, u"chat.message.deleted 3"_s}));
    // The deleted message keeps number 1, so the next one is 2.
    EXPECT_EQ(Say(u"بعدی"_s)["message_seq"], 2);
}

TEST_F(DevServerChatTest, EachRuleHasItsRefusal) {
    // Written by another coach, so the client may read it but not edit it.
    const QString others = SayInRoom(server, coach, u"من"_s).id;
    const QString mine = Say(u"تو"_s)["id"].toString();
    const QString tooLong(501, u'ا');
    // All the requests are sent while the table is built, before the first check; the first column
    // then tells which one failed.
    const std::tuple<QString, Answer, int, QString> refused[] = {
        {u"another's message"_s,
         client.Patch(RoomPath(u"/messages/"_s + others), {{"body", "x"}, {"expected_version", 1}}), 403,
         u"not_message_author"_s},
        {u"a blank body"_s, Say(u"   "_s), 400, u"invalid_request"_s},
        {u"a long body"_s, Say(tooLong), 400, u"invalid_request"_s},
        {u"a sticker"_s,
         client.Post(RoomPath(u"/messages"_s),
                     QJsonObject{{"client_message_id", "c"}, {"kind", "sticker"}, {"body", "x"}}),
         400, u"invalid_request"_s},
        {u"a reply to nothing"_s, Say(u"x"_s, u"nothing"_s), 400, u"invalid_request"_s},
        {u"a room of no one"_s,
         client.Get(Chat + u"/rooms/"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u"/events"_s), 403,
         u"chat_not_member"_s},
        {u"an unknown message"_s, client.Delete(RoomPath(u"/messages/nothing"_s)), 404, u"message_not_found"_s},
        {u"a bad cursor"_s, client.Get(RoomPath(u"/events?after_seq=x"_s)), 400, u"invalid_request"_s},
    };
    for (const auto& [what, answer, status, code] : refused) {
        EXPECT_EQ(answer.status, status) << what.toStdString();
        EXPECT_EQ(answer.Code(), code) << what.toStdString();
    }

    // A mute stops deletions as well as new messages, and the capabilities say so beforehand. It
    // is lifted again because the limit below is counted in messages that are accepted.
    MuteInChat(server, coach);
    EXPECT_EQ(Say(u"x"_s).Code(), u"chat_muted"_s);
    EXPECT_EQ(client.Delete(RoomPath(u"/messages/"_s + mine)).Code(), u"chat_muted"_s);
    EXPECT_EQ(client.Get(Chat + u"/capabilities"_s)["can_write"], false);
    MuteInChat(server, coach, false);
    EXPECT_EQ(client.Get(Chat + u"/capabilities"_s)["can_write"], true);

    // Starts at 1 because one message was accepted above; the refused ones don't count. With a
    // limit of 5, this loop would send four more and the next would be refused.
    for (int sent = 1; sent < ChatAccount::SendsAWhile; ++sent) {
        ASSERT_EQ(Say(u"x"_s).status, 201);
    }
    EXPECT_EQ(Say(u"x"_s).Code(), u"rate_limited"_s);
    // The clock has stood still, so all the counted messages are of the same moment and leave the
    // window together.
    server.AdvanceClock(ChatAccount::SendWindow);
    EXPECT_EQ(Say(u"x"_s).status, 201);
}

TEST_F(DevServerChatTest, TheEventListStartsAfterTheCursorAndIsGoneBelowTheFloor) {
    for (int said = 0; said < 4; ++said) {
        SayInRoom(server, coach, QString::number(said));
    }
    // Four events exist. After 1, at most two: 2 and 3, with more to come. The watermark names the
    // newest event of the room, 4, and not the last one on the page.
    const Answer page = Events(1, 2);
    EXPECT_EQ(Seqs(page["items"], "event_seq"), (QList<qint64>{2, 3}));
    EXPECT_EQ(page["has_more"], true);
    EXPECT_EQ(page["watermark"], 4);
    EXPECT_EQ(Events(3)["has_more"], false);
    // A cursor at the newest event is up to date and gets an empty page, not an error.
    EXPECT_TRUE(Events(4)["items"].toArray().isEmpty());

    // With the floor at 2, a cursor of 1 has missed event 2 for good and gets 410. A cursor of 2
    // needs only 3 and 4, which are still kept.
    RaiseChatFloor(server, coach, 2);
    EXPECT_EQ(Events(1).status, 410);
    EXPECT_EQ(Events(1).Code(), u"events_expired"_s);
    EXPECT_EQ(Seqs(Events(2)["items"], "event_seq"), (QList<qint64>{3, 4}));

    // Adds as many events as a room keeps, so the first four drop out: the floor rises to 4,
    // cursor 3 is gone, and cursor 4 goes on with event 5.
    for (int said = 4; said < ChatRoom::KeptEvents + 4; ++said) {
        SayInRoom(server, coach, QString::number(said));
    }
    EXPECT_EQ(Events(3).status, 410) << "the oldest fall below the floor by themselves";
    EXPECT_EQ(Events(4)["items"][0]["event_seq"], 5);
    EXPECT_EQ(client.Get(RoomPath(u"/messages?before_seq=2&limit=1"_s))["items"][0]["body"], u"0"_s)
        << "the messages stay";
}

TEST_F(DevServerChatTest, ReadCursorsCountWhatTheOthersWroteSince) {
    for (const QString& body : {u"a"_s, u"b"_s, u"c"_s}) {
        SayInRoom(server, coach, body);
    }
    // The coach's own message is number 4 but doesn't count as unread.
    Say(u"mine"_s);
    EXPECT_EQ(Unread(), 3);
    EXPECT_EQ(client.Get(Chat + u"/rooms"_s)["items"][0]["unread_count"], 3);

    // The marks are sent in this order to one cursor: 2 is taken, 1 doesn't move it back, and 99
    // is cut to the newest message, 4.
    const std::pair<qint64, qint64> marks[] = {{2, 2}, {1, 2}, {99, 4}};
    for (const auto& [asked, held] : marks) {
        EXPECT_EQ(client.Put(RoomPath(u"/read"_s), {{"message_seq", asked}})["message_seq"], held) << asked;
    }
    EXPECT_EQ(Unread(), 0);
    EXPECT_EQ(client.Get(Chat + u"/rooms"_s)["items"][0]["last_read_message_seq"], 4);
    SayInRoom(server, coach, u"d"_s);
    EXPECT_EQ(Unread(), 1);
    EXPECT_EQ(client.Put(RoomPath(u"/read"_s), {{"message_seq", -1}}).status, 400);
}

TEST_F(DevServerChatTest, TheRoomIsArchivedWhenTheSeasonEnds) {
    Say(u"x"_s);
    // An hour takes the seeded season past its end. The message was event 1, so the archiving is
    // event 2, the first one after cursor 1.
    server.AdvanceClock(1h);
    const Answer rooms = client.Get(Chat + u"/rooms"_s);
    EXPECT_EQ(rooms["items"][0]["status"], u"archived"_s);
    EXPECT_EQ(rooms["items"][0]["id"], room);
    EXPECT_EQ(Events(1)["items"][0]["type"], u"chat.room.archived"_s);
    EXPECT_EQ(Say(u"y"_s).Code(), u"chat_archived"_s);
    EXPECT_EQ(client.Get(Chat + u"/capabilities"_s)["can_write"], false);
    EXPECT_EQ(client.Put(RoomPath(u"/read"_s), {{"message_seq", 1}}).status, 200) << "an archive is still read";
}

TEST_F(DevServerChatTest, PreferencesTakeBothFlags) {
    const QString preferences = u"/api/v1/notification-preferences"_s;
    EXPECT_EQ(client.Get(preferences)["chat_enabled"], true);
    EXPECT_EQ(client.Put(preferences, {{"chat_enabled", false}, {"general_enabled", true}})["chat_enabled"], false);
    // A request with one flag is refused as a whole, and the stored flags stay as they were.
    EXPECT_EQ(client.Put(preferences, {{"chat_enabled", true}}).status, 400);
    EXPECT_EQ(client.Get(preferences)["chat_enabled"], false);
    EXPECT_EQ(client.Put(Chat + u"/presence"_s, {{"session_id", "s"}}).status, 400);
}

TEST_F(DevServerChatTest, ATicketOpensOneSocket) {
    const QJsonValue ticket = client.Post(Chat + u"/session-tickets"_s)["ticket"];
    ChatSocket first(SocketUrl());
    // A request before the ticket gets an error but leaves the socket open, so the same socket can
    // still authenticate.
    first.Send({{"type", "subscribe"}, {"room_id", room}, {"after_seq", 0}});
    EXPECT_EQ(first.Take(1)[0]["code"], u"not_authenticated"_s);
    first.Send({{"type", "auth"}, {"ticket", ticket}});
    EXPECT_EQ(first.Take(1)[0]["type"], u"authenticated"_s);

    ChatSocket second(SocketUrl());
    // The ticket was spent on the first socket. Unlike the early subscription above, a bad ticket
    // also closes the connection.
    second.Send({{"type", "auth"}, {"ticket", ticket}});
    EXPECT_EQ(second.Take(1)[0]["code"], u"invalid_ticket"_s);
    EXPECT_TRUE(second.WaitForClose());

    // Makes the server turn down one ticket that would otherwise be good; the next one works
    // again.
    RefuseChatTickets(server, coach);
    ChatSocket refused(SocketUrl());
    refused.Send({{"type", "auth"}, {"ticket", client.Post(Chat + u"/session-tickets"_s)["ticket"]}});
    EXPECT_EQ(refused.Take(1)[0]["code"], u"invalid_ticket"_s);
    EXPECT_TRUE(Authenticated()->IsOpen()) << "the refusal is used up";

    const QJsonValue late = client.Post(Chat + u"/session-tickets"_s)["ticket"];
    // A ticket is already too old when exactly its lifetime has passed.
    server.AdvanceClock(ChatTicket::Lifetime);
    ChatSocket expired(SocketUrl());
    expired.Send({{"type", "auth"}, {"ticket", late}});
    EXPECT_EQ(expired.Take(1)[0]["code"], u"invalid_ticket"_s);
}

TEST_F(DevServerChatTest, ASubscriptionGetsTheBacklogThenSyncedThenLiveEvents) {
    for (const QString& body : {u"a"_s, u"b"_s, u"c"_s}) {
        SayInRoom(server, coach, body);
    }
    const std::unique_ptr<ChatSocket> socket = Authenticated();
    // The socket says it has event 1, so it gets 2 and 3 and then `synced`, which names the last
    // event sent: three frames in all.
    socket->Send({{"type", "subscribe"}, {"room_id", room}, {"after_seq", 1}});
    const QList<QJsonObject> backlog = socket->Take(3);
    EXPECT_EQ(backlog[0]["type"], u"chat.message.created"_s);
    EXPECT_EQ(backlog[0]["message"]["body"], u"b"_s);
    EXPECT_EQ(backlog[1]["event_seq"], 3);
    EXPECT_EQ(backlog[2], (QJsonObject{{"type", "synced"}, {"room_id", room}, {"event_seq", 3}}));

    // One message comes from another coach and one from the client over HTTP; both reach the
    // socket as events 4 and 5.
    SayInRoom(server, coach, u"d"_s);
    const Answer sent = Say(u"e"_s);
    const QList<QJsonObject> live = socket->Take(2);
    EXPECT_EQ(live[0]["event_seq"], 4);
    EXPECT_EQ(live[1]["message"]["id"], sent["id"]);

    // Event 6 is kept in the room but not sent to the sockets. A follower can tell from the jump
    // from 5 to 7, and the event list after 5 fills the gap.
    server.Sockets().LoseLiveEvents(1);
    SayInRoom(server, coach, u"lost"_s);
    SayInRoom(server, coach, u"after"_s);
    EXPECT_EQ(socket->Take(1)[0]["event_seq"], 7) << "the socket hears nothing of event 6";
    EXPECT_EQ(Events(5)["items"][0]["message"]["body"], u"lost"_s);
    // A watermark repeats the newest number without an event, so a follower can notice a loss even
    // when nobody writes any more.
    server.Sockets().SendWatermarks();
    EXPECT_EQ(socket->Take(1)[0], (QJsonObject{{"type", "watermark"}, {"room_id", room}, {"event_seq", 7}}));

    RaiseChatFloor(server, coach, 5);
    // Cursor 2 lies below the floor of 5. The socket gets no error and not even events 6 and 7,
    // just `synced`; what it missed has to be fetched in another way.
    socket->Send({{"type", "subscribe"}, {"room_id", room}, {"after_seq", 2}});
    EXPECT_EQ(socket->Take(1)[0]["type"], u"synced"_s) << "no backlog below the floor";

    socket->Send({{"type", "unsubscribe"}, {"room_id", room}});
    // The next message is written on the server directly and could overtake the unsubscribe frame,
    // so the test waits until no socket follows a room.
    ASSERT_TRUE(WaitUntil([&] { return !server.Sockets().IsWatched(); }));
    SayInRoom(server, coach, u"unheard"_s);
    // Asks for something that is sure to be answered. Had the message been sent to the socket, it
    // would have come before this error.
    socket->Send({{"type", "subscribe"}, {"room_id", QUuid::createUuid().toString()}, {"after_seq", 0}});
    EXPECT_EQ(socket->Take(1)[0]["code"], u"chat_not_member"_s) << "nothing came in between";
}

TEST_F(DevServerChatTest, ATestSendsTheFollowersAnyFrameAndEventsInAnyOrder) {
    // Written without a word to the sockets.
    const auto writeUnheard = [&](const QString& body) {
        // Looked up anew for each message, and written straight into the room as its second
        // member. The event is numbered and kept, but no socket is told.
        ChatRoom& live = LiveRoom(server, coach);
        Write(live, live.members.at(1), body, server.Now());
    };
    for (const QString& body : {u"a"_s, u"b"_s, u"c"_s}) {
        writeUnheard(body);
    }
    const std::unique_ptr<ChatSocket> idle = Authenticated();
    const std::unique_ptr<ChatSocket> socket = Authenticated();
    // Cursor 3 is the newest event, so `synced` comes without a backlog.
    socket->Send({{"type", "subscribe"}, {"room_id", room}, {"after_seq", 3}});
    EXPECT_EQ(socket->Take(1)[0]["type"], u"synced"_s);

    server.Sockets().SendRaw(uR"({"type":"dance"})"_s);
    EXPECT_EQ(socket->Take(1)[0], (QJsonObject{{"type", "dance"}}));
    writeUnheard(u"d"_s);
    writeUnheard(u"e"_s);
    // Sends just these numbers in this order, the repeated 5 included. Events 4 and 5 are now kept
    // in the room, but there is no 9, so three frames come and not four.
    server.Sockets().SendEvents(room, {5, 2, 5, 9});
    QList<qint64> seqs;
    for (const QJsonObject& frame : socket->Take(3)) {
        seqs.append(frame["event_seq"].toInteger());
    }
    EXPECT_EQ(seqs, (QList<qint64>{5, 2, 5})) << "an event that isn't kept isn't sent";
    // This is event 6. Event 4 never went to this socket, yet it isn't made up for: after 5 has
    // been sent, live delivery goes on from there.
    SayInRoom(server, coach, u"f"_s);
    const QList<QJsonObject> live = socket->Take(1);
    EXPECT_EQ(live[0]["message"]["body"], u"f"_s) << "events 4 and 5 count as had";
    EXPECT_TRUE(idle->frames.isEmpty()) << "only a socket that follows the room";
}

TEST_F(DevServerChatTest, BadFramesGetAnErrorAndTheSocketCarriesOn) {
    const std::unique_ptr<ChatSocket> socket = Authenticated();
    const std::pair<QString, QString> frames[] = {
        {u"not json"_s, u"invalid_frame"_s},
        {u"[1]"_s, u"invalid_frame"_s},
        {uR"({"type":"dance"})"_s, u"invalid_frame"_s},
        {uR"({"type":"subscribe","room_id":"r"})"_s, u"invalid_frame"_s},
        {uR"({"type":"subscribe","room_id":"r","after_seq":-1})"_s, u"invalid_frame"_s},
        {uR"({"type":"auth","ticket":"again"})"_s, u"already_authenticated"_s},
    };
    // Each bad frame must get exactly one error, since the next `Take` would otherwise find the
    // answer to the one before.
    for (const auto& [text, code] : frames) {
        socket->SendText(text);
        EXPECT_EQ(socket->Take(1)[0]["code"], code) << text.toStdString();
    }
    EXPECT_TRUE(socket->IsOpen());
    // Size is treated differently from content: 65,536 characters close the connection, where the
    // short bad frames above merely got an error.
    socket->SendText(QString(64 * 1024, u'x'));
    EXPECT_TRUE(socket->WaitForClose()) << "a huge frame ends the socket";
}

TEST_F(DevServerChatTest, DroppingTheSocketsCutsThemAndAnotherPathIsNoSocket) {
    const std::unique_ptr<ChatSocket> socket = Authenticated();
    server.Sockets().DropAll();
    EXPECT_TRUE(socket->WaitForClose());

    // The constructor returns once the socket is no longer connecting, so a socket that isn't open
    // here was turned away and isn't just slow. Only the path changes, as the `ws:` at the start
    // has no slash before it.
    ChatSocket elsewhere(QString(SocketUrl()).replace(u"/ws"_s, u"/api/v1/chat"_s));
    EXPECT_FALSE(elsewhere.IsOpen());
    EXPECT_EQ(client.Get(Chat + u"/unread"_s).status, 200);
}

TEST(DevServerChatStateTest, TheChatSurvivesARestart) {
    const QTemporaryDir folder;
    // Both servers get the same options, so the second one reads the file that the first one
    // wrote. The folder is declared first and outlives them both.
    const Options options{.stateFile = folder.filePath(u"state.json"_s), .freezeClock = true};
    QString room;
    {
        // The inner block ends this server before the next one starts, so what the second knows
        // about the chat can only come from the file.
        DevServer server(options);
        QuietOtherCoaches(server);
        SeedClub(server, u"phone"_s);
        ApiClient client(server.Url());
        client.SignIn();
        room = client.Get(Chat + u"/rooms"_s)["items"][0]["id"].toString();
        client.Post(Chat + u"/rooms/"_s + room + u"/messages"_s,
                    {{"client_message_id", "c"}, {"kind", "text"}, {"body", "x"}});
        SayInRoom(server, server.CoachOf(u"phone"_s), u"y"_s);
        // Reads the coach's own message, number 1, and leaves number 2 by another coach unread.
        client.Put(Chat + u"/rooms/"_s + room + u"/read"_s, {{"message_seq", 1}});
        client.Put(u"/api/v1/notification-preferences"_s, {{"chat_enabled", false}, {"general_enabled", false}});
    }
    // The club isn't seeded again: signing in from the same device must find the old coach, his
    // room, the one unread message and both events.
    DevServer server(options);
    ApiClient client(server.Url());
    client.SignIn();
    const Answer rooms = client.Get(Chat + u"/rooms"_s);
    EXPECT_EQ(rooms["items"][0]["id"], room);
    EXPECT_EQ(rooms["items"][0]["unread_count"], 1);
    EXPECT_EQ(client.Get(Chat + u"/rooms/"_s + room + u"/events?after_seq=0"_s)["watermark"], 2);
    EXPECT_EQ(client.Get(u"/api/v1/notification-preferences"_s)["general_enabled"], false);
}

TEST(DevServerOtherCoachesTest, TheyWelcomeTheCoachTalkOfHisMatchesAndAnswerHim) {
    DevServer server({.startTime = QDateTime({2030, 3, 21}, {10, 0}, Qt::UTC), .freezeClock = true});
    Season& season = SeedClub(server, u"phone"_s);
    const Coach& coach = server.CoachOf(u"phone"_s);
    // A reference to the server's own room, so the messages written later show up in it.
    const ChatRoom& room = LiveRoom(server, coach);
    ASSERT_EQ(room.messages.size(), 1);
    EXPECT_NE(room.messages[0].authorId, coach.id);

    // Moves the clock exactly to the end of the next match, when its score may be talked about.
    server.AdvanceClock(std::chrono::seconds(server.Now().secsTo(season.NextFixture(server.Now())->liveUntil)));
    const Fixture& match = *season.LastFixture(server.Now());
    // The coach's own goals come first. If he plays away and the home side wins 2-1, the message
    // has to say 1-2.
    const bool isHome = match.home == season.own;
    ASSERT_EQ(room.messages.size(), 2);
    EXPECT_TRUE(room.messages[1].body.contains(
        u"%1-%2"_s.arg(match.report->GoalsOf(isHome)).arg(match.report->GoalsOf(!isHome))))
        << room.messages[1].body.toStdString();

    ApiClient client(server.Url());
    client.SignIn();
    const std::unique_ptr<ChatSocket> socket = Authenticated(server, client);
    // The welcome and the talk of the match are events 1 and 2, so only `synced` comes, and the
    // next line takes it away.
    socket->Send({{"type", "subscribe"}, {"room_id", room.id}, {"after_seq", 2}});
    socket->Take(1);
    const Answer question = Ask(client, room.id);
    // The question itself comes back as a live event. It is taken out so that the next frame can
    // only be the answer.
    socket->Take(1);
    // The answer isn't there after 2 seconds but is after 6 in all, so the coaches take some time
    // to write.
    server.AdvanceClock(2s);
    EXPECT_TRUE(socket->frames.isEmpty());
    server.AdvanceClock(4s);
    const QJsonObject answer = socket->Take(1)[0];
    EXPECT_EQ(answer["message"]["reply_to_id"], question["id"]);
    EXPECT_NE(answer["message"]["author_player_id"], coach.id);
}

TEST(DevServerOtherCoachesTest, OnARunningClockTheirAnswerComesBySocketWithoutARequest) {
    DevServer server;
    SeedClub(server, u"phone"_s);
    ApiClient client(server.Url());
    client.SignIn();
    const ChatRoom& room = LiveRoom(server, server.CoachOf(u"phone"_s));
    const std::unique_ptr<ChatSocket> socket = Authenticated(server, client);
    // The coaches aren't silent here, so the room may already hold messages; starting at its last
    // event keeps them out of the frames.
    socket->Send({{"type", "subscribe"}, {"room_id", room.id}, {"after_seq", room.LastEventSeq()}});
    socket->Take(1);
    const Answer question = Ask(client, room.id);
    // The client asks for nothing while it waits, so the server has to send the answer by itself.
    // The frames also hold the question, so each is checked for what it replies to.
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::any_of(socket->frames, [&](const QJsonObject& frame) {
            return frame["message"]["reply_to_id"] == question["id"];
        });
    }));
}

TEST_F(DevServerChatTest, ReasonsComeByScopeAndAReportIsKeptOnceByItsIdAndNeverOfTheCoachHimself) {
    EXPECT_EQ(client.Get(u"/api/v1/reports/reasons?scope=user"_s)["items"].toArray().size(), 4);
    const Answer reasons = client.Get(u"/api/v1/reports/reasons?scope=message"_s);
    EXPECT_EQ(reasons["items"][0]["code"], u"insult"_s);
    EXPECT_EQ(reasons["items"][0]["scope"], u"message"_s);
    EXPECT_EQ(client.Get(u"/api/v1/reports/reasons?scope=room"_s).status, 400);

    const QString others = SayInRoom(server, coach, u"تبلیغ"_s).id;
    const QString own = Say(u"سلام"_s)["id"].toString();
    const QString otherCoach = LiveRoom(server, coach).members.at(1).id;
    // The id tells a new report from a repeated one, so each case below uses its own. The version
    // is null for a coach, who has none.
    const auto report = [&](const char* id, const QString& kind, const QString& target, const char* reason,
                            const QJsonValue& version, const QString& description = {}) {
        return client.Post(u"/api/v1/reports"_s, {{"target_kind", kind},
                                                  {"target_id", target},
                                                  {"reason_code", reason},
                                                  {"description", description},
                                                  {"client_report_id", id},
                                                  {"expected_version", version}});
    };
    // The table sends all its reports before the first check. A reason must belong to the kind of
    // target: `cheating` is for coaches, so it is refused for a message. Case e expects version 2
    // of a message that is still at 1. The accepted reports have no code, which reads as an empty
    // string.
    const struct {
        const char* name;
        Answer answer;
        int status;
        QString code;
    } cases[] = {
        {"own message", report("a", u"message"_s, own, "spam", 1), 422, u"cannot_report_self"_s},
        {"himself", report("b", u"user"_s, coach.id, "cheating", {}), 422, u"cannot_report_self"_s},
        {"no such message", report("c", u"message"_s, u"m-none"_s, "spam", 1), 404, u"message_not_found"_s},
        {"no such coach", report("d", u"user"_s, u"p-none"_s, "cheating", {}), 404, u"user_not_found"_s},
        {"an older version", report("e", u"message"_s, others, "spam", 2), 409, u"version_conflict"_s},
        {"a coach's reason", report("f", u"message"_s, others, "cheating", 1), 400, u"invalid_request"_s},
        {"a long description", report("g", u"message"_s, others, "spam", 1, QString(501, u'x')), 400,
         u"invalid_request"_s},
        {"another kind", report("h", u"room"_s, room, "spam", {}), 400, u"invalid_request"_s},
        {"another coach", report("i", u"user"_s, otherCoach, "cheating", {}), 201, QString()},
        {"a leaderboard's coach", report("k", u"user"_s, LadderCoaches().first().id, "cheating", {}), 201, QString()},
    };
    for (const auto& [name, answer, status, code] : cases) {
        EXPECT_EQ(answer.status, status) << name;
        EXPECT_EQ(answer.Code(), code) << name;
    }

    const Answer first = report("j", u"message"_s, others, "spam", 1, u"  a link  "_s);
    EXPECT_EQ(first.status, 201);
    // The same id with another reason is answered with the report already kept, and the new reason
    // is dropped.
    const Answer again = report("j", u"message"_s, others, "insult", 1);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again["report_id"], first["report_id"]);
    const QList<ChatReport>& kept = server.State().chatReports[coach.id];
    // The three are i, k and j: the refused reports leave nothing behind, and the repeated j isn't
    // added again. The description has lost the spaces around it.
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept.last().reasonCode, u"spam"_s);
    EXPECT_EQ(kept.last().description, u"a link"_s);
}

} // namespace
