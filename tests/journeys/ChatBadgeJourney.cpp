/*
 * Checks that the unread badge in the header follows the other coaches' messages on whichever page
 * is open. Messages are put straight into the server's room, and the game learns of them when the
 * clock is moved on by 30 seconds.
 */
#include "devserver/chat/ChatSeed.h"
#include "foundation/http/HttpManager.h"
#include "journeys/Journey.h"

#include <QQuickWindow>

namespace {

class ChatBadgeJourney : public Journey {
protected:
    ChatBadgeJourney() {
        SeedClub();
        // The exact counts below rely on Say() being the one source of messages.
        devserver::QuietOtherCoaches(server);
    }

    void Say(int count) {
        for (int message = 0; message < count; ++message) {
            devserver::SayInRoom(server, Coach(), u"پیام %1 از مربی دیگر"_s.arg(message));
        }
    }

    /// Time passes only once the page has its answers, which would otherwise time out.
    void PassOnceAnswered(TimeSpan span) {
        Await(u"the answers"_s, [] { return ServiceLocator::Find<HttpManager>().RequestsUnderWay() == 0; });
        Pass(span);
    }

    void AwaitBadge(const QString& text) {
        // The badge may not be there yet, so it is looked up before its text is read.
        Await(u"the chat's badge to read "_s + text,
              [&] { return Find(u"header/unreadBadge"_s) && TextOf(u"header/unreadBadge"_s) == text; });
    }
};

TEST_F(ChatBadgeJourney, TheBadgeCountsTheOtherCoachesNewMessagesOnEveryPage) {
    Say(2);
    LaunchToMenu();
    AwaitBadge(u"2"_s);
    Screenshot(u"chat-badge-680"_s);

    // Read again every 30 seconds, whichever page the coach looks at.
    int count = 2;
    for (const QString& page : {u"navTeam"_s, u"navMarket"_s, u"navShop"_s, u"navHome"_s}) {
        SCOPED_TRACE(page.toStdString());
        Say(1);
        // The page is changed before the clock moves, so the next reading happens on the new page.
        Tap(page);
        PassOnceAnswered(30s);
        AwaitBadge(QString::number(++count));
    }

    // The loop leaves count at 6, so 94 more messages make 100, the first number shown as "99+".
    Say(100 - count);
    PassOnceAnswered(30s);
    AwaitBadge(u"99+"_s);
    EXPECT_FALSE(Find(u"AlertPopup"_s));
    Window().resize(384, 860);
    Screenshot(u"chat-badge-860"_s);
}

} // namespace
