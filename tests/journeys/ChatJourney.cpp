#include "devserver/chat/ChatSeed.h"
#include "journeys/HubJourney.h"

#include <QQuickItem>
#include <QRegularExpression>

using namespace devserver;

namespace {

const QString Chat = u"SocialPopup/"_s;

class ChatJourney : public HubJourney {
protected:
    ChatJourney() { QuietOtherCoaches(server); }

    /// The bodies of the messages that the list shows now, newest last.
    QStringList Shown() {
        QStringList bodies;
        for (QQuickItem* label : FindAll(Chat + u"messages/body"_s)) {
            bodies.append(label->property("text").toString().remove(QRegularExpression(u"[\u2066-\u2069]"_s)));
        }
        return bodies;
    }
};

TEST_F(ChatJourney, OpensTheChatFromTheMenuReadsOlderPagesAndHearsAnotherCoachLive) {
    FillRoom(server, Coach(), 120);
    LaunchToMenu();
    Tap(u"chat"_s);
    Tap(Chat + u"room0"_s);
    AwaitText(Chat + u"status"_s, u"متصل"_s);
    Await(u"the newest message"_s, [&] { return Shown().contains(u"پیام شماره 120"_s); });
    Screenshot(u"chat-journey-room"_s);

    Tap(Chat + u"older"_s);
    Await(u"the page before"_s, [&] { return Shown().contains(u"پیام شماره 21"_s); });
    Tap(Chat + u"older"_s);
    Await(u"the first page"_s, [&] { return Shown().contains(u"پیام شماره 1"_s); });
    AwaitGone(Chat + u"older"_s);
    EXPECT_EQ(server.Count(u"GET"_s, u"/messages"_s), 3) << "The newest page and two before it";

    Tap(Chat + u"newest"_s);
    SayInRoom(server, Coach(), u"بازی ساعت 18:30 شروع می‌شود"_s);
    Await(u"the other coach's message"_s,
          [&] { return Shown().contains(u"بازی ساعت 18:30 شروع می‌شود"_s); });
    Screenshot(u"chat-journey-live"_s);
}

} // namespace
