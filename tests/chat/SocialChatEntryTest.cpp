#include "chat/root/SocialChatEntry.h"

#include "chat/ChatFixtures.h"
#include "chat/ChatRegistration.h"
#include "chat/root/SocialBootstrap.h"
#include "support/ScreenTest.h"
#include "ui/menu/MenuHeader.h"
#include "ui/screens/FeatureSlots.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace {

// The menu's header with the chat's button in its place, as the chat registers it.
class SocialChatEntryTest : public ScreenTest {
protected:
    SocialChatEntryTest() {
        DataManager::Set<PlayerId>(u"p1"_s);
        Register<FeatureSlots>();
        RegisterChat();
        ServiceLocator::Register<ISocialWindow>(std::make_unique<NotedWindow>(happened));
        QQmlComponent component(&engine);
        component.setData("import Kickvale.Ui\nMenuHeaderBar { width: 384 }", {});
        _bar.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(Window().contentItem())},
                                                   {u"header"_s, QVariant::fromValue(&header)}})));
        EXPECT_TRUE(_bar) << component.errorString().toStdString();
    }

    /// Answers every waiting request, the unread count with `unread`.
    void AnswerAll(int unread) {
        http.AnswerEach([unread](const QString& url) {
            return url.endsWith(u"/unread"_s) ? uR"({"unread_count":%1})"_s.arg(unread) : u"{}"_s;
        });
        ProcessEvents();
    }

    qsizetype UnreadReads() const {
        return std::ranges::count_if(http.requests,
                                     [](const HttpRequest& request) { return request.url.endsWith(u"/unread"_s); });
    }

    /// The badge's text, or "hidden".
    QString Badge() const { return Find(u"header/unreadBadge"_s) ? TextOf(u"header/unreadBadge"_s) : u"hidden"_s; }

    static SocialBootstrap& Bootstrap() { return ServiceLocator::Find<SocialBootstrap>(); }

    MenuHeader header;

private:
    std::unique_ptr<QQuickItem> _bar;
};

TEST_F(SocialChatEntryTest, TheBadgeCountsTheUnreadMessagesOfTheLiveSession) {
    ASSERT_TRUE(Find(u"header/chat"_s));
    EXPECT_EQ(Badge(), u"hidden"_s);
    Bootstrap().Initialize(ServiceLocator::Find<HttpManager>(), u"http://server"_s);
    AnswerAll(3);
    EXPECT_EQ(Badge(), u"3"_s);
    Screenshot(u"chat-badge"_s);

    // Read afresh every 30 seconds.
    const struct {
        int unread;
        const char* badge;
    } cases[] = {{120, "99+"}, {0, "hidden"}, {99, "99"}};
    for (const auto& [unread, badge] : cases) {
        const qsizetype reads = UnreadReads();
        clock.Advance(29s);
        AnswerAll(unread);
        EXPECT_EQ(UnreadReads(), reads);
        clock.Advance(1s);
        EXPECT_EQ(UnreadReads(), reads + 1);
        AnswerAll(unread);
        EXPECT_EQ(Badge(), QString::fromUtf8(badge));
    }

    Bootstrap().Shutdown();
    EXPECT_EQ(Badge(), u"hidden"_s);
}

TEST_F(SocialChatEntryTest, TheButtonOpensTheChatWindowOnItsRooms) {
    Tap(u"header/chat"_s);
    EXPECT_TRUE(happened.isEmpty());
    Bootstrap().Initialize(ServiceLocator::Find<HttpManager>(), u"http://server/"_s);
    AnswerAll(0);
    Tap(u"header/chat"_s);
    EXPECT_EQ(happened, (QStringList{u"window on http://server"_s, u"rooms"_s}));
}

} // namespace
