#include "chat/window/SocialPopup.h"
#include "devserver/chat/ChatRooms.h"
#include "devserver/chat/ChatSeed.h"
#include "foundation/http/HttpManager.h"
#include "journeys/Journey.h"
#include "platform/core/Log.h"
#include "ui/popups/PopupManager.h"

#include <QJsonDocument>
#include <QRegularExpression>

using namespace devserver;

namespace {

const QString Status = u"SocialPopup/status"_s;
const QString Live = u"متصل"_s;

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

    /// The bodies of the conversation's rows, oldest first.
    QStringList Shown() const {
        auto* chat = PopupManager::Instance()->GetPopup<SocialPopup>();
        QStringList bodies;
        for (const SocialMessageItem& row : static_cast<SocialMessageList*>(chat->MessageRows())->Rows()) {
            if (!row.key.startsWith(u"d:")) {
                bodies.prepend(QString(row.body).remove(QRegularExpression(u"[\u2066-\u2069]"_s)));
            }
        }
        return bodies;
    }

    /// The bodies of the room's messages on the server, oldest first.
    QStringList Held() {
        QStringList bodies;
        for (const ChatMessage& message : Room().messages) {
            bodies.append(message.body);
        }
        return bodies;
    }

    /// The rows come to the server's messages, and stay so once the game has had every answer.
    void ExpectServersConversation() {
        Await(u"the server's conversation"_s, [&] { return Shown() == Held(); });
        Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
        EXPECT_EQ(Shown(), Held());
        EXPECT_EQ(Find(u"AlertPopup"_s), nullptr);
    }

    int Tickets() const { return server.Count(u"POST"_s, u"/session-tickets"_s); }
};

TEST_F(HostileChatSocketJourney, TheConversationEndsInTheServersOrderWhateverTheSocketSends) {
    SayInRoom(server, Coach(), u"خوش آمدی"_s);
    LaunchToMenu();
    Tap(u"chat"_s);
    Tap(u"SocialPopup/room0"_s);
    AwaitText(Status, Live);
    ExpectServersConversation();
    const int tickets = Tickets();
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
        EXPECT_EQ(Tickets(), tickets) << "on the same socket";
        EXPECT_TRUE(TextOf(Status).contains(Live));
    }

    Log::Info(u"A frame past the cap ends the socket, and the next one brings what it held"_s);
    server.Sockets().SendRaw(Padded(WriteUnheard(u"بزرگ‌تر"_s), NetworkWebSocketClient::MaxFrameSize + 1));
    Await(u"another socket"_s, [&] { return Tickets() > tickets; });
    AwaitText(Status, Live);
    ExpectServersConversation();
    EXPECT_EQ(Tickets(), tickets + 1);
}

} // namespace
