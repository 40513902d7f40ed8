/*
 * Sends mouse events and accessibility actions to the kit's QML controls and checks taps,
 * squeezing, click sound, scrolling and layout. Several cases count clicks in a `taps` property of
 * the root item, which Taps reads back. Show has to come first, as it creates that root.
 */
#include "KitTest.h"
#include "ui/audio/AudioManager.h"

#include <QAccessible>
#include <QtTest/QTest>

namespace {

class ControlsTest : public KitTest {
protected:
    // Points are in window coordinates, so the position of a control has to be counted in.
    void Press(QPoint point) { QTest::mousePress(&window, Qt::LeftButton, {}, point); }
    void Release(QPoint point) { QTest::mouseRelease(&window, Qt::LeftButton, {}, point); }
    void Tap(QPoint point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point); }
    int Taps() const { return root->property("taps").toInt(); }
    QQuickItem& Named(const QString& name) const { return *root->findChild<QQuickItem*>(name); }
};

const QByteArray SmallControl =
    "Pressable { property int taps; x: 100; y: 100; width: 10; height: 10; onClicked: taps++ }";

TEST_F(ControlsTest, ASmallControlHasAFullTouchAreaEvenWhileSqueezed) {
    auto& control = Show(SmallControl);
    // The control spans 100 to 110 with its centre at 105. A tap 25 to the side misses, while the
    // points used below, 21 away, still hit.
    Tap({130, 105});
    EXPECT_EQ(Taps(), 0);

    Press({84, 105});
    // The pointer moves to the corner only after the squeeze is complete: a touch area that shrank
    // along with the control could lose the tap there.
    ASSERT_TRUE(WaitUntil([&] { return qFuzzyCompare(control.scale(), 0.95); }));
    QTest::mouseMove(&window, {84, 84});
    Release({84, 84});

    EXPECT_EQ(Taps(), 1);
    EXPECT_TRUE(WaitUntil([&] { return control.scale() == 1; }));
}

TEST_F(ControlsTest, ADisabledControlSpringsBackAtOnceAndTakesNoTap) {
    auto& control = Show(SmallControl);
    auto* actions = QAccessible::queryAccessibleInterface(&control)->actionInterface();
    // A way to click that doesn't pass through the mouse. It counts while the control is enabled
    // and has to be refused below, once it is disabled.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Taps(), 1);

    Press({105, 105});
    ASSERT_TRUE(WaitUntil([&] { return control.scale() < 1; }));
    // Disabled in mid-press: the scale has to be back at 1 without any wait, and the release that
    // follows must not count as a click.
    control.setEnabled(false);
    EXPECT_EQ(control.scale(), 1);

    Release({105, 105});
    Tap({105, 105});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Taps(), 1);
}

TEST_F(ControlsTest, AnEnabledControlClicksAsThePressStarts) {
    // Nothing below names the manager. It is here for the click sound, which the control asks for
    // without being handed it.
    const AudioManager audio;
    auto& control = Show(SmallControl);
    Press({105, 105});
    EXPECT_EQ(speaker.played, QStringList{u"click"_s});

    Release({105, 105});
    control.setEnabled(false);
    Tap({105, 105});
    EXPECT_EQ(speaker.played.size(), 1);
}

TEST_F(ControlsTest, ADragThatStartsOnAControlScrollsInsteadOfTapping) {
    auto& column = Show(R"(ScrollColumn {
        id: column
        property int taps
        anchors.fill: parent
        Tile { Layout.fillWidth: true; implicitHeight: 2000; onClicked: column.taps++ }
    })");

    Press({100, 400});
    // Ten steps of 20 upwards, so the scrolling area sees a gradual drag that it can take over
    // from the tile.
    for (int y = 380; y >= 200; y -= 20) {
        QTest::mouseMove(&window, {100, y}, 10);
    }
    Release({100, 200});

    // The finger travels 200, but the first part is used up in telling a drag from a tap, so the
    // check asks for just over half.
    EXPECT_GT(column.property("contentY").toReal(), 100);
    EXPECT_EQ(Taps(), 0);
}

TEST_F(ControlsTest, ASheetFitsItsListUpToTheHeightOfItsParentAndSwallowsTaps) {
    auto& background = Show(R"(MouseArea {
        id: background
        property int taps
        property int rows: 2
        anchors.fill: parent
        onClicked: taps++
        Sheet {
            objectName: "sheet"
            VerticalList { objectName: "list"; model: background.rows; delegate: Item { width: 9; height: 50 } }
            GameButton { objectName: "button" }
        }
    })");
    // Two rows of 50, and 8 more that the list adds.
    EXPECT_EQ(Named(u"list"_s).height(), 108);
    // This point lies on the sheet, which keeps the tap from the background. The next one, at y
    // 100, lies above the sheet and gets through.
    Tap({25, 340});
    EXPECT_EQ(Taps(), 0);
    Tap({192, 100});
    EXPECT_EQ(Taps(), 1);

    // Far more rows than fit: the sheet stops at 640, the list gives way, and the button keeps its
    // full height inside the sheet.
    background.setProperty("rows", 10'000);
    Draw();

    const auto& button = Named(u"button"_s);
    EXPECT_EQ(Named(u"sheet"_s).height(), 640);
    EXPECT_EQ(button.height(), button.implicitHeight());
    EXPECT_LT(button.mapToScene({0, button.height()}).y(), 660);
    // Rows of 50 fill the visible part with a handful of items, so fewer than 20 shows that the
    // other thousands were not created.
    EXPECT_LT(Named(u"list"_s).property("contentItem").value<QQuickItem*>()->childItems().size(), 20);
}

TEST_F(ControlsTest, TheCanvasKeepsItsProportionsInAnyWindow) {
    const auto* area = Show("GameCanvas {}").property("area").value<QQuickItem*>();
    // The area may be between 384:680 and 384:860 in shape. 384 by 800 lies within and is filled.
    // 768 by 2000 is too tall: the area gets 1720 of it, with 140 left above and below. 1000 by
    // 340 is too wide: 340 high allows a width of 192, starting at (1000 - 192) / 2 = 404.
    const QList<std::pair<QSize, QRectF>> placesByWindow = {
        {{384, 800}, {0, 0, 384, 800}},
        {{768, 2000}, {0, 140, 768, 1720}},
        {{1000, 340}, {404, 0, 192, 340}},
    };
    for (const auto& [size, place] : placesByWindow) {
        window.contentItem()->setSize(size);
        EXPECT_EQ(area->mapRectToScene(area->boundingRect()), place);
    }
}

} // namespace
