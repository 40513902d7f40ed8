/*
 * Checks the chat's button in the menu header, drawn from the real QML: its badge, what a tap
 * does, and whether it fits beside the other controls. The fixture registers the chat, then builds
 * the header bar, and tests start a session through the registered bootstrap when they need one.
 * From there an answered unread count travels to the badge, and a tap to a window that notes its
 * calls. Time moves only with the test's clock, and requests wait until the test answers them.
 */
#include "chat/root/SocialChatEntry.h"

#include "chat/ChatFixtures.h"
#include "chat/ChatRegistration.h"
#include "chat/root/SocialBootstrap.h"
#include "foundation/text/Isolation.h"
#include "support/ScreenTest.h"
#include "ui/menu/MenuHeader.h"
#include "ui/screens/FeatureSlots.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace {

// The menu's header with the chat's button in its place, as the chat registers it.
class SocialChatEntryTest : public ScreenTest {
protected:
    // The slots must be registered before RegisterChat, which puts the button into them, and the
    // header is built last, once the button has its place.
    SocialChatEntryTest() {
        DataManager::Set<PlayerId>(u"p1"_s);
        Register<FeatureSlots>();
        RegisterChat();
        ServiceLocator::Register<ISocialWindow>(std::make_unique<NotedWindow>(happened));
        QQmlComponent component(&engine);
        component.setData("import Kickvale.Ui\nMenuHeaderBar { width: 384 }", {});
        // The cast gives null when the QML can't be built, and the check below then prints the
        // component's error.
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

    // Counts all reads since the start of the test, so callers compare two values instead of
    // expecting a fixed number.
    qsizetype UnreadReads() const {
        return std::ranges::count_if(http.requests,
                                     [](const HttpRequest& request) { return request.url.endsWith(u"/unread"_s); });
    }

    /// The badge's text, or "hidden".
    QString Badge() const { return Find(u"header/unreadBadge"_s) ? TextOf(u"header/unreadBadge"_s) : u"hidden"_s; }

    static SocialBootstrap& Bootstrap() { return ServiceLocator::Find<SocialBootstrap>(); }

    /// Where each pressable part of the header takes a finger, in the window, by the part's name.
    QList<std::pair<std::string, QRectF>> TouchAreas() const {
        QList<std::pair<std::string, QRectF>> areas;
        for (const QQuickItem* item : Find(u"header"_s)->findChildren<QQuickItem*>()) {
            // Matched by class name, and only when shown. A part that is hidden takes no finger
            // and must not count as overlapping.
            if (item->inherits("QQuickMouseArea") && item->isVisible()) {
                areas.append(
                    {item->parentItem()->objectName().toStdString(), item->mapRectToScene(item->boundingRect())});
            }
        }
        return areas;
    }

    MenuHeader header;

private:
    // Declared after `header`, so the bar is destroyed before the object it reads from.
    std::unique_ptr<QQuickItem> _bar;
};

TEST_F(SocialChatEntryTest, TheBadgeCountsTheUnreadMessagesOfTheLiveSession) {
    ASSERT_TRUE(Find(u"header/chat"_s));
    // The button is there without a session; only the badge is missing.
    EXPECT_EQ(Badge(), u"hidden"_s);
    Bootstrap().Initialize(ServiceLocator::Find<HttpManager>(), u"http://server"_s);
    AnswerAll(3);
    EXPECT_EQ(Badge(), u"3"_s);
    Screenshot(u"chat-badge"_s);

    // Read afresh every 30 seconds.
    const struct {
        // Above 99 the badge stops counting: 120 shows "99+", 99 shows itself and 0 hides it.
        int unread;
        const char* badge;
    } cases[] = {{120, "99+"}, {0, "hidden"}, {99, "99"}};
    for (const auto& [unread, badge] : cases) {
        const qsizetype reads = UnreadReads();
        clock.Advance(29s);
        // Answers whatever else has come due in these 29 seconds; the unread count must not be
        // among it.
        AnswerAll(unread);
        EXPECT_EQ(UnreadReads(), reads);
        clock.Advance(1s);
        EXPECT_EQ(UnreadReads(), reads + 1);
        AnswerAll(unread);
        EXPECT_EQ(Badge(), QString::fromUtf8(badge));
    }

    // The badge shows 99 at this point, so it is the end of the session that hides it.
    Bootstrap().Shutdown();
    EXPECT_EQ(Badge(), u"hidden"_s);
}

TEST_F(SocialChatEntryTest, TheButtonOpensTheChatWindowOnItsRooms) {
    // Without a session a tap does nothing and does not fail.
    Tap(u"header/chat"_s);
    EXPECT_TRUE(happened.isEmpty());
    Bootstrap().Initialize(ServiceLocator::Find<HttpManager>(), u"http://server/"_s);
    AnswerAll(0);
    Tap(u"header/chat"_s);
    EXPECT_EQ(happened, (QStringList{u"window on http://server"_s, u"rooms"_s}));
}

TEST_F(SocialChatEntryTest, EveryAmountReadsWholeBesideTheButtonsWhoseTouchAreasCoverNoOtherControl) {
    Bootstrap().Initialize(ServiceLocator::Find<HttpManager>(), u"http://server"_s);
    // 120 unread messages give the badge the text "99+", so the layout is checked with a wide
    // badge.
    AnswerAll(120);
    // The coins are written out in full at 1250 and at 999999999, but with a unit word at
    // 2345678901. So the longest text does not come from the largest amount.
    const struct {
        const char* name;
        Decimal coins;
        Decimal cash;
        Decimal cups;
        int level;
        QString coinsText;
    } wallets[] = {
        {"ordinary", 1250, 2'500'000'000, 340, 7, Isolated(u"1250"_s)},
        // Those of the long names' journey.
        {"extreme", 2'345'678'901, 9'876'543'210'987, 123'456, 4'938'272, u"35.2 میلیارد"_s},
        // The widest texts of each amount below a trillion.
        {"widest", 999'999'999, 999'990'000'000, 999'999, 100, Isolated(u"999999999"_s)},
    };
    for (const auto& [name, coins, cash, cups, level, coinsText] : wallets) {
        DataManager::Set<CoinAmount>(coins);
        DataManager::Set<CashAmount>(cash);
        DataManager::Set<CupsAmount>(cups);
        DataManager::Set<Level>(level);
        // The new amounts are stored past the header, so this signal makes the bar read its labels
        // again.
        emit header.labelsChanged();
        EXPECT_EQ(header.Coins(), coinsText);
        for (const int height : {680, 860}) {
            SCOPED_TRACE(u"%1 at %2"_s.arg(QString::fromUtf8(name)).arg(height).toStdString());
            Window().resize(384, height);
            Screenshot(u"header-%1-%2"_s.arg(QString::fromUtf8(name)).arg(height));
            for (const QString& amount : {u"cups"_s, u"coins"_s, u"cash"_s}) {
                // True when the text was cut short to fit its width.
                EXPECT_FALSE(Find(u"header/"_s + amount + u"/amount"_s)->property("truncated").toBool())
                    << amount.toStdString();
            }
            const QQuickItem* chip = Find(u"header/level"_s);
            EXPECT_TRUE(QRectF(0, 0, 384, 60).contains(chip->mapRectToScene(chip->boundingRect())));

            // The avatar, the cups, the two plus buttons, the chat and the settings.
            const QList<std::pair<std::string, QRectF>> areas = TouchAreas();
            // Stops the test here if the header gains or loses a control, since the checks below
            // are meant for these six.
            ASSERT_EQ(areas.size(), 6);
            for (qsizetype index = 0; index < areas.size(); ++index) {
                const auto& [part, area] = areas[index];
                // Each area is at least 44 by 44 and stays inside the header, which is 384 wide
                // and 60 high.
                EXPECT_TRUE(area.width() >= 44 && area.height() >= 44 && QRectF(0, 0, 384, 60).contains(area)) << part;
                // Starts after the current area, so each pair is checked once: 15 pairs for six
                // areas.
                for (qsizetype other = index + 1; other < areas.size(); ++other) {
                    // Areas that only share an edge do not count as intersecting, so neighbours
                    // may touch.
                    EXPECT_FALSE(area.intersects(areas[other].second)) << part << " and " << areas[other].first;
                }
            }
        }
    }
}

} // namespace
