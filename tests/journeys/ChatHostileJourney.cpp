#include "chat/widgets/SocialPresentation.h"
#include "chat/window/SocialPopup.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/ChatSeed.h"
#include "devserver/chat/StickerArt.h"
#include "journeys/ChatConversation.h"
#include "journeys/HostileNetwork.h"
#include "platform/core/Log.h"

#include <QJsonDocument>

using namespace devserver;

namespace {

const QString Status = u"SocialPopup/status"_s;
const QString Live = u"متصل"_s;

/// The bodies of the room's messages on the server that the conversation shows, oldest first.
QStringList Held(const ChatRoom& room) {
    QStringList bodies;
    for (const ChatMessage& message : room.messages.mid(room.messages.size() - SocialPopup::RenderedMessages)) {
        bodies.append(message.isDeleted ? SocialPresentation::RemovedText : message.body);
    }
    return bodies;
}

int Tickets(const DevServer& server) {
    return server.Count(u"POST"_s, u"/session-tickets"_s);
}

/// The chat window's conversation while a room is open, attacked through the development server's socket.
class HostileChatSocketJourney : public Journey {
protected:
    HostileChatSocketJourney() {
        SeedClub();
        QuietOtherCoaches(server);
    }

    ChatRoom& Room() { return LiveRoom(server, Coach()); }

    /// Written by another coach, without a word to the sockets.
    qint64 WriteUnheard(const QString& body) {
        Write(Room(), Room().members.at(1), body, server.Now());
        return Room().LastEventSeq();
    }

    /// The server's frame of the room's event, padded with a member that nobody reads to `size` characters, which
    /// is what a socket's cap counts in a text frame.
    QString Padded(qint64 seq, qsizetype size) {
        const ChatEvent& event = *std::ranges::find(Room().events, seq, &ChatEvent::seq);
        QJsonObject frame = EventDocument(server.State(), Room(), event);
        frame.insert(u"padding"_s, QString());
        const qsizetype bare = QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)).size();
        frame.insert(u"padding"_s, QString(size - bare, u'x'));
        return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
    }

    /// The rows come to the server's messages, and stay so once the game has had every answer.
    void ExpectServersConversation() {
        Await(u"the server's conversation"_s, [&] { return ShownConversation() == Held(Room()); });
        Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
        EXPECT_EQ(ShownConversation(), Held(Room()));
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
    }
};

TEST_F(HostileChatSocketJourney, TheConversationEndsInTheServersOrderWhateverTheSocketSends) {
    SayInRoom(server, Coach(), u"خوش آمدی"_s);
    LaunchToMenu();
    Tap(u"chat"_s);
    Tap(u"SocialPopup/room0"_s);
    Await(u"the socket to follow the room"_s, [&] { return server.Sockets().IsWatched(); });
    ExpectServersConversation();
    const int tickets = Tickets(server);
    const QString room = Room().id;

    struct Attack {
        const char* name;
        std::function<void()> send;
    };
    const Attack attacks[] = {
        {"garbage",
         [&] {
             const QString event = uR"({"type":"chat.message.created","room_id":"%1","event_seq":%2,"message":%3})"_s;
             for (const QString& frame : {
                      u"not json"_s,
                      QString(),
                      u"null"_s,
                      u"[1,2]"_s,
                      u"{\"type\":"_s,
                      QString(100'000, u'['),
                      uR"({"type":"event"})"_s,
                      uR"({"type":{"a":1}})"_s,
                      event.arg(room, u"\"next\""_s, u"{}"_s),
                      event.arg(room, u"1.5e400"_s, u"\"text\""_s),
                      event.arg(u"another room"_s).arg(99).arg(uR"({"body":"elsewhere","message_seq":99})"_s),
                      uR"({"type":"synced","room_id":"%1","event_seq":-5})"_s.arg(room),
                      uR"({"type":"watermark","room_id":"%1","event_seq":"many"})"_s.arg(room),
                  }) {
                 server.Sockets().SendRaw(frame);
             }
             SayInRoom(server, Coach(), u"بعد از آشغال‌ها"_s);
         }},
        {"huge, up to the socket's cap",
         [&] { server.Sockets().SendRaw(Padded(WriteUnheard(u"بزرگ"_s), NetworkWebSocketClient::MaxFrameSize)); }},
        {"out of order",
         [&] {
             const qint64 first = WriteUnheard(u"یک"_s);
             WriteUnheard(u"دو"_s);
             server.Sockets().SendEvents(room, {WriteUnheard(u"سه"_s), first, first + 1});
         }},
        {"repeated, and an older copy after a newer",
         [&] {
             const qint64 created = WriteUnheard(u"چهار"_s);
             ChatMessage& message = Room().messages.last();
             message.body = u"چهار، ویرایش شده"_s;
             ++message.version;
             message.editedAt = server.Now();
             Record(Room(), u"chat.message.updated"_s, message);
             const qint64 updated = Room().LastEventSeq();
             server.Sockets().SendEvents(room, {created, updated, created, updated, created - 1, created});
         }},
    };
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.name);
        attack.send();
        ExpectServersConversation();
        EXPECT_EQ(Tickets(server), tickets) << "on the same socket";
        EXPECT_TRUE(TextOf(Status).contains(Live));
    }

    Log::Info(u"A frame past the cap ends the socket, and the next one brings what it held"_s);
    server.Sockets().SendRaw(Padded(WriteUnheard(u"بزرگ‌تر"_s), NetworkWebSocketClient::MaxFrameSize + 1));
    Await(u"another socket"_s, [&] { return Tickets(server) > tickets; });
    AwaitText(Status, Live);
    ExpectServersConversation();
    EXPECT_EQ(Tickets(server), tickets + 1);
}

/// One request of the chat window, and how the coach brings it about. Taps are paths with spaces between them; a path,
/// "=" and a text types that text into the field at the path.
struct ChatErrand {
    const char* name;
    /// The method and a part of the path, with the query after a "?".
    const char* request;
    /// Before the taps the coach has his live room open, live and open to writing; else he is on the menu.
    bool startsInRoom = true;
    /// The last one sends the request.
    const char* taps = "";
    /// What the server does before the taps, to bring the request about.
    void (*prompt)(DevServer& server, const devserver::Coach& coach) = nullptr;
    /// What a good answer brings up, enabled, and a text that it shows.
    const char* shows = "SocialPopup/messages";
    const char* showing = "";
    /// A failure offers a retry, which sends the request again; else the game sends it again in its own time.
    bool offersRetry = true;
    /// Where that retry is.
    const char* retry = "SocialPopup/retry";
    /// The last tap is the coach's decision: it is tapped twice, and the request goes once.
    bool isDecisive = false;
    /// After an answer that went astray, the taps that leave the work, which stays open with its failure till then.
    const char* leave = "";
    /// After a good answer the conversation shows the server's newest messages, not an older page nor the rooms.
    bool showsNewest = true;
    /// For a change that the server takes once by its id, however often it comes: how many it holds, which is one
    /// after a good answer. Leaving the work after an answer that went astray then sends it again.
    qsizetype (*kept)(DevServer& server, const devserver::Coach& coach) = nullptr;
};

/// The chat window's requests, answered badly through the real window. The chat tells of a failure in its status line,
/// with a retry where the coach can do the work again, and never with an alert.
class HostileChatJourney : public HostileNetwork<ChatErrand> {
protected:
    HostileChatJourney() {
        SeedClub();
        QuietOtherCoaches(server);
        // Back-offs and refreshes take the clock on by minutes, in which no match may kick off.
        for (Fixture& fixture : Season().fixtures) {
            fixture.kickoff = fixture.kickoff + 1h;
        }
        // One page of the other coaches' messages and an older one, then the coach's answer to the last of theirs.
        ChatRoom& room = Room();
        for (int number = 1; number <= SocialPopup::HistoryPageSize + 1; ++number) {
            Write(room, room.members.at(1), u"پیام شماره %1"_s.arg(number), server.Now());
        }
        Write(room, room.members.at(0), u"سلام به همه"_s, server.Now(), room.messages.last().id);
        pace = GetParam().offersRetry ? TimeSpan() : 1s;
        _worldAtFirst = server.State();
        LaunchToMenu();
    }

    ChatRoom& Room() { return LiveRoom(server, Coach()); }
    SocialPopup& Chat() const { return *PopupManager::Instance()->GetPopup<SocialPopup>(); }

    /// The server as it was at first, and the coach where the taps begin, with good answers.
    void Begin() {
        server.ClearOverrides();
        LeavePopups();
        World world = _worldAtFirst;
        world.sessions = server.State().sessions; // The game stays signed in.
        server.State() = std::move(world);
        if (GetParam().startsInRoom) {
            Tap(u"chat"_s);
            Tap(u"SocialPopup/room0"_s);
            Await(u"the room to be live and open to writing"_s, [&] {
                return server.Sockets().IsWatched() && Find(u"SocialPopup/messageInput"_s)->isEnabled() &&
                       ShownConversation() == Held(Room());
            });
        }
        _needsTaps = true;
    }

    /// Ends once the request has arrived: by the row's taps where the coach begins, else as after a failure.
    void Act() {
        sentBefore = Sent();
        if (std::exchange(_needsTaps, false)) {
            if (GetParam().prompt) {
                GetParam().prompt(server, Coach());
            }
            const QStringList taps = Split(GetParam().taps);
            for (const QString& tap : taps) {
                if (tap.contains(u'=')) {
                    Type(tap.section(u'=', 0, 0), tap.section(u'=', 1));
                } else {
                    GetParam().isDecisive && &tap == &taps.last() ? DoubleTap(tap) : Tap(tap);
                }
            }
        } else if (GetParam().offersRetry) {
            Tap(QString::fromLatin1(GetParam().retry));
        }
        AwaitRequest(sentBefore);
    }

    /// A silent answer: the clock runs on in short steps until the game has given up, so that what the game does
    /// some seconds after the failure, as a reconnect does, doesn't come about meanwhile.
    void AwaitGivingUp(const devserver::Mishap& mishap) {
        if (std::holds_alternative<devserver::Silence>(mishap)) {
            Await(u"the game to give up"_s, [&] {
                Pass(100ms);
                return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0;
            });
        }
    }

    static QStringList Split(const char* taps) { return QString::fromLatin1(taps).split(u' ', Qt::SkipEmptyParts); }

    void ExpectSentOnce() {
        if (Method() != u"GET") {
            EXPECT_EQ(Sent(), sentBefore + 1);
        }
    }

    /// No alert, the window stands, and a change went once.
    void ExpectUntroubled() {
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
        EXPECT_NE(Find(u"SocialPopup"_s), nullptr);
        ExpectSentOnce();
    }

    /// The window shows the server's state, and no failure.
    void ExpectShows() {
        Settle();
        ExpectUntroubled();
        const QString shows = QString::fromLatin1(GetParam().shows);
        const QString showing = QString::fromUtf8(GetParam().showing);
        Await(u"what a good answer brings"_s, [&] {
            const QQuickItem* item = Find(shows);
            return item && item->isEnabled() && TextOf(shows).contains(showing);
        });
        if (GetParam().showsNewest) {
            Await(u"the server's conversation"_s, [&] { return ShownConversation() == Held(Room()); });
        }
        if (Path() == u"/read") {
            AwaitGone(u"header/unreadBadge"_s);
        }
        // A connection that a silence cut short comes back by itself.
        Await(u"the status line to tell of no failure"_s, [&] { return !Chat().IsError(); });
        if (GetParam().kept) {
            EXPECT_EQ(GetParam().kept(server, Coach()), 1);
        }
    }

    /// How many of the request had come before the coach did the work.
    int sentBefore = 0;

private:
    World _worldAtFirst;
    bool _needsTaps = true;
};

TEST_P(HostileChatJourney, Survives) {
    Begin();
    for (const BadAnswer& answer : UselessAnswers()) {
        SCOPED_TRACE(answer.name);
        Log::Info(u"Answering with "_s + QLatin1StringView(answer.name));
        AnswerWith(answer.mishap);
        Act();
        AwaitGivingUp(answer.mishap);
        Settle();
        ExpectUntroubled();
        if (answer.isEmpty) {
            // An empty page, a message taken or a read mark with no cursor: nothing fails, nothing is asked again.
            if (!GetParam().offersRetry || !Find(QString::fromLatin1(GetParam().retry))) {
                Begin();
            }
        } else if (GetParam().offersRetry) {
            EXPECT_NE(Find(QString::fromLatin1(GetParam().retry)), nullptr) << "The coach can't try again";
        }
    }
    Log::Info(u"The server is well again, though with nulls in the lists of its answers"_s);
    AnswerWith(NullsInLists);
    Act();
    ExpectShows();

    // What the server did reaches the window over the socket, or by the game's own next request.
    for (const BadAnswer& loss : Method() == u"GET" ? QList<BadAnswer>() : LostAnswers()) {
        SCOPED_TRACE(loss.name);
        Log::Info(u"Answering with "_s + QLatin1StringView(loss.name));
        Begin();
        AnswerWith(loss.mishap);
        Act();
        AwaitGivingUp(loss.mishap);
        Settle();
        ExpectUntroubled();
        server.ClearOverrides();
        if (GetParam().kept) {
            sentBefore = Sent();
        }
        for (const QString& tap : Split(GetParam().leave)) {
            Tap(tap);
        }
        ExpectShows();
    }

    Log::Info(u"Closing the window before the answer"_s);
    Begin();
    AnswerWith(devserver::Hold());
    Act();
    PopupManager::Instance()->CloseAllPopups();
    AwaitGone(u"SocialPopup"_s);
    server.ClearOverrides();
    server.Release();
    Settle();
    EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
    ExpectSentOnce();

    Log::Info(u"Quitting before the answer"_s);
    Begin();
    AnswerWith(devserver::Hold());
    Act();
    Quit();
    server.Release();
    ProcessEvents();
}

void LoseAnEventOfTwo(DevServer& server, const devserver::Coach& coach) {
    server.Sockets().LoseLiveEvents(1);
    SayInRoom(server, coach, u"پیامی که گم شد"_s);
    SayInRoom(server, coach, u"پیام بعد از آن"_s);
}

qsizetype Reports(DevServer& server, const devserver::Coach& coach) {
    return server.State().chatReports[coach.id].size();
}

void SendASticker(DevServer& server, const devserver::Coach& coach) {
    StickerInRoom(server, coach, u"sticker-ball"_s);
}

const ChatErrand ChatErrands[]{
    {.name = "Rooms",
     .request = "GET /chat/rooms?",
     .startsInRoom = false,
     .taps = "chat",
     .shows = "SocialPopup/room0",
     .showsNewest = false},
    {.name = "Capabilities",
     .request = "GET /chat/capabilities",
     .startsInRoom = false,
     .taps = "chat SocialPopup/room0",
     .shows = "SocialPopup/messageInput",
     .offersRetry = false},
    {.name = "SessionTicket",
     .request = "POST /chat/session-tickets",
     .startsInRoom = false,
     .taps = "chat SocialPopup/room0",
     .shows = "SocialPopup/status",
     .showing = "متصل",
     .offersRetry = false},
    {.name = "NewestMessages",
     .request = "GET /messages?before_seq=&",
     .startsInRoom = false,
     .taps = "chat SocialPopup/room0"},
    // Also the newest page's request, which the coach's start has had by then.
    {.name = "OlderMessages",
     .request = "GET /messages?before_seq=",
     .taps = "SocialPopup/older",
     .shows = "SocialPopup/newest",
     .showsNewest = false},
    {.name = "ReplayedEvents", .request = "GET /events", .prompt = &LoseAnEventOfTwo},
    {.name = "StickerManifest",
     .request = "GET /assets/",
     .prompt = &SendASticker,
     .shows = "SocialPopup/messages/stickerArt"},
    {.name = "MarkRead",
     .request = "PUT /read",
     .startsInRoom = false,
     .taps = "chat SocialPopup/room0",
     .offersRetry = false},
    {.name = "Quote",
     .request = "GET /messages/",
     .taps = "SocialPopup/messages/quote",
     .shows = "SocialMessageActionsPopup/preview"},
    {.name = "Send",
     .request = "POST /messages",
     .taps = "SocialPopup/messageField=hello SocialPopup/send",
     .isDecisive = true},
    {.name = "Edit",
     .request = "PATCH /messages/",
     .taps = "SocialPopup/messages/message#0/body SocialMessageActionsPopup/edit SocialPopup/messageField=edited "
             "SocialPopup/send",
     .isDecisive = true,
     .leave = "SocialPopup/cancelContext"},
    {.name = "Delete",
     .request = "DELETE /messages/",
     .taps = "SocialPopup/messages/message#0/body SocialMessageActionsPopup/delete SocialConfirmPopup/confirm"},
    {.name = "ReportReasons",
     .request = "GET /reports/reasons",
     .taps = "SocialPopup/messages/message#1/body SocialMessageActionsPopup/report",
     .shows = "SocialReportPopup/reason0",
     .showing = "توهین",
     .retry = "SocialReportPopup/retry"},
    {.name = "Report",
     .request = "POST /api/v1/reports",
     .taps = "SocialPopup/messages/message#1/body SocialMessageActionsPopup/report SocialReportPopup/reason0 "
             "SocialReportPopup/submit",
     .shows = "SocialReportPopup/status",
     .showing = "گزارشت ثبت شد",
     .retry = "SocialReportPopup/submit",
     .isDecisive = true,
     .leave = "SocialReportPopup/submit",
     .kept = &Reports},
    {.name = "CoachProfile",
     .request = "GET /player/profiles/",
     .taps = "SocialPopup/messages/message#1/authorButton",
     .shows = "ProfilePopup/reportPlayer",
     .retry = "SocialPopup/messages/message#1/authorButton"},
    {.name = "StickerCatalog",
     .request = "GET /stickers/catalog",
     .taps = "SocialPopup/stickers",
     .shows = "SocialPopup/sticker0",
     .showsNewest = false},
    {.name = "StickerOwnership",
     .request = "GET /player/stickers",
     .taps = "SocialPopup/stickers",
     .shows = "SocialPopup/sticker0",
     .showsNewest = false},
    // A failure is tried again from the dialog's own button; one whose answer went astray is left by closing it.
    {.name = "StickerPurchase",
     .request = "POST /purchase",
     .taps = "SocialPopup/stickers SocialPopup/stickerTabs/tab1 SocialPopup/sticker0 SocialPurchasePopup/confirm",
     .shows = "SocialPopup/sticker0",
     .retry = "SocialPurchasePopup/confirm",
     .isDecisive = true,
     .leave = "SocialPurchasePopup/close",
     .showsNewest = false},
    // A sticker that fails stays in the conversation unsent, and a tap on it sends it again.
    {.name = "SendSticker",
     .request = "POST /messages",
     .taps = "SocialPopup/stickers SocialPopup/sticker0",
     .retry = "SocialPopup/messages/sticker"},
};

std::string NameOf(const testing::TestParamInfo<ChatErrand>& info) {
    return info.param.name;
}

void PrintTo(const ChatErrand& errand, std::ostream* stream) {
    *stream << errand.request;
}

INSTANTIATE_TEST_SUITE_P(, HostileChatJourney, testing::ValuesIn(ChatErrands), NameOf);

} // namespace
