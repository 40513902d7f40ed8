/*
 * Shows room rows in a QML list and checks what a person would see: the texts and badge, the drawn
 * order of a mixed-direction name, the room that a tap opens and the fit at two window heights.
 * ShowRooms turns RoomDto values into items and puts them in the fixture's model, which the list
 * reads. The QML list is built on the first call of a test, and later calls replace the model's
 * rows. Tests find a row's parts by index, so "room0/detail" belongs to the first room passed.
 */
#include "chat/widgets/SocialRoomItem.h"
#include "support/DrawnText.h"
#include "support/ScreenTest.h"
#include "ui/kit/lists/RowModel.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QtTest/QSignalSpy>

namespace {

class SocialRoomRowTest : public ScreenTest {
protected:
    /// The rooms page's list on the chat's night ground; it tells which room was opened.
    QQuickItem& ShowRooms(const QList<RoomDto>& shown) {
        QList<SocialRoomItem> items;
        for (const RoomDto& room : shown) {
            items.append(SocialRoomItem::Room(room));
        }
        // The model is filled before the list exists, so the first call builds the view over rows
        // that are already there.
        rooms.Set(items);
        if (!list) {
            QQmlComponent component(&engine);
            component.setData(R"(import QtQuick; import Kickvale.Ui; import Kickvale.Chat
                Rectangle {
                    id: root
                    property alias model: view.model
                    signal opened(string roomId)
                    anchors.fill: parent
                    color: Theme.night
                    VerticalList {
                        id: view
                        anchors.fill: parent
                        anchors.margins: Theme.margin
                        spacing: Theme.gap
                        delegate: SocialRoomRow { onRoomClicked: id => root.opened(id) }
                    }
                })",
                              {});
            // Fatal googletest assertions need a void function and this one returns a reference,
            // so a QML error leaves as an exception carrying its text.
            if (!component.isReady()) {
                throw std::runtime_error(component.errorString().toStdString());
            }
            // The root anchors to its parent, so the parent is given as an initial property rather
            // than set after creation.
            list.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
                {{u"parent"_s, QVariant::fromValue(Window().contentItem())},
                 {u"model"_s, QVariant::fromValue<QAbstractItemModel*>(&rooms)}})));
        }
        // Waits for the first row's item; an empty model makes no row, so it ends the wait at
        // once.
        Await(u"the rooms"_s, [this] { return rooms.Count() == 0 || Find(u"room0"_s); });
        return *list;
    }

    // Declared before the list, so the list is destroyed first and doesn't outlive the model it
    // reads.
    RowModel<SocialRoomItem> rooms;
    std::unique_ptr<QQuickItem> list;
};

RoomDto Room(QString id, QString name, QString status, int unread) {
    return RoomDto{.id = std::move(id), .name = std::move(name), .status = std::move(status), .unreadCount = unread};
}

TEST_F(SocialRoomRowTest, ARowNamesItsLeagueSaysWhetherItIsLiveAndCountsWhatIsUnread) {
    // Just the exact lower-case "archived" gives the read-only text: an empty status and
    // "Archived" both read as live. An unread count of -3 is treated like 0, with no text and no
    // badge, and 1500 is written without grouping.
    const struct {
        RoomDto room;
        QString detail;
        QString unread;
    } cases[] = {
        {Room(u"r1"_s, u"لیگ دسته سه"_s, u"active"_s, 12), u"لیگ در جریان"_s, u"12"_s},
        {Room(u"r2"_s, u"لیگ دسته دو"_s, {}, 0), u"لیگ در جریان"_s, {}},
        {Room(u"r3"_s, u"لیگ برتر"_s, u"archived"_s, -3), u"آرشیو · فقط خواندنی"_s, {}},
        {Room(u"r4"_s, u"لیگ برتر"_s, u"Archived"_s, 1500), u"لیگ در جریان"_s, u"1500"_s},
    };
    for (const auto& [room, detail, unread] : cases) {
        ShowRooms({room});
        EXPECT_EQ(TextOf(u"room0/detail"_s), detail) << room.id.toStdString();
        EXPECT_EQ(TextOf(u"room0/unreadCount"_s), unread) << room.id.toStdString();
        EXPECT_EQ(Find(u"room0/unreadBadge"_s) != nullptr, !unread.isEmpty()) << room.id.toStdString();
    }
}

TEST_F(SocialRoomRowTest, TheLeaguesNameIsPlainTextAndItsNumbersFollowItFromRightToLeft) {
    // A right-to-left letter, written as # in the table. "# 1403-1404" is drawn from the right, so
    // reading the picture from the left gives 1404-1403 and then the letter; the expected strings
    // leave out spaces.
    constexpr QChar Word = u'\u062F';
    const struct {
        QString name;
        QString seen;
    } cases[] = {
        {u"# 1403-1404"_s, u"1404-1403#"_s},
        {u"# 4-3-3 #"_s, u"#3-3-4#"_s},
        {u"<b>#</b>"_s, u"<b>#</b>"_s},
    };
    for (auto [name, seen] : cases) {
        name.replace(u'#', Word);
        ShowRooms({Room(u"r1"_s, name, u"active"_s, 0)});
        const QQuickItem& label = Await(u"room0/leagueName"_s);
        // Persian digits are offered to DrawnText besides the name's own characters, then turned
        // into ASCII to match the table.
        EXPECT_EQ(WithAsciiDigits(DrawnText(label, name + u"۰۱۲۳۴۵۶۷۸۹"_s)).replace(Word, u'#'), seen)
            << name.toStdString();
        EXPECT_EQ(label.property("textFormat").toInt(), Qt::PlainText);
    }
}

TEST_F(SocialRoomRowTest, ATapOpensItsRoomAndTheRowsFitTheShortestAndTheTallestCanvas) {
    const QList<RoomDto> shown{
        Room(u"r1"_s, u"لیگ دسته سه · فصل 1403"_s, u"active"_s, 7),
        Room(u"r2"_s, u"لیگ قهرمانان کوهستان و دشت‌های شمالی، گروه ب"_s,
             u"active"_s, 128),
        Room(u"r3"_s, u"Northern Cup 2-1"_s, u"active"_s, 0),
        Room(u"r4"_s, u"لیگ دسته چهار · فصل 1402"_s, u"archived"_s, 0),
    };
    // The signal is declared in QML and has no C++ member pointer, hence the string form.
    QSignalSpy opened(&ShowRooms(shown), SIGNAL(opened(QString)));
    Tap(u"room1"_s);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0), u"r2"_s);

    for (const int height : {680, 860}) {
        Window().resize(384, height);
        ShowRooms(shown);
        // The detail and the count must fit in full; the league's name is not checked for
        // truncation.
        for (QQuickItem* label : FindAll(u"detail"_s) + FindAll(u"unreadCount"_s)) {
            EXPECT_FALSE(label->property("truncated").toBool()) << label->property("text").toString().toStdString();
        }
        Screenshot(u"chat-rooms-%1"_s.arg(height));
    }
}

} // namespace
