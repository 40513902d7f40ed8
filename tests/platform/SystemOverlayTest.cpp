/*
 * Shows QML overlays over a window that holds one app control, and checks who gets the touches,
 * how the overlay follows the window and what happens when it cannot be shown. ShowSheet builds
 * the same sheet from source text or from a file. The item comes back as a raw pointer that the
 * tests delete, or that dies with its window. Taps go through WindowDriver, and the control counts
 * the presses that reach it.
 */
#include "platform/overlay/SystemOverlay.h"

#include "support/PlatformTest.h"
#include "support/WindowDriver.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// A control of the app beneath the overlay.
class AppControl final : public QQuickItem {
public:
    // A QQuickItem accepts no mouse buttons by default; without this the press count would stay 0
    // even if the overlay let touches through.
    explicit AppControl(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override { ++presses; }
};

// Only the 100 by 50 corner has a control. A touch elsewhere meets a bare rectangle, so the
// overlay has to hold it back itself.
const QByteArray Sheet = R"(
import QtQuick
Rectangle {
    property string caption
    property int taps: 0
    color: "white"
    MouseArea {
        width: 100
        height: 50
        onClicked: parent.taps++
    }
}
)";

class SystemOverlayTest : public PlatformTest, public WindowDriver {
protected:
    SystemOverlayTest() {
        window.resize(384, 680);
        window.show();
        app.setSize({384, 680});
    }

    // The driver wants a mutable window from a const method, hence the cast; the member itself is
    // not const.
    QQuickWindow& Window() const override { return const_cast<QQuickWindow&>(window); }
    void Pass(TimeSpan span) override { clock.Advance(span); }

    QQuickItem* ShowSheet(bool fromFile) {
        const QVariantMap properties{{u"caption"_s, u"pay now"_s}};
        if (!fromFile) {
            return SystemOverlay::Show(Sheet, properties);
        }
        QFile file(folder.filePath(u"Sheet.qml"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Sheet) == Sheet.size());
        file.close();
        return SystemOverlay::Show(QUrl::fromLocalFile(file.fileName()), properties);
    }

    QQuickWindow window;
    AppControl app{window.contentItem()};
};

TEST_F(SystemOverlayTest, CoversTheWholeWindowAndTakesEveryTouchThatItsControlsLeave) {
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from a file" : "from its source");
        const std::unique_ptr<QQuickItem> sheet(ShowSheet(fromFile));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->property("caption"), u"pay now"_s);
        EXPECT_EQ(sheet->window(), &window);
        EXPECT_EQ(sheet->size(), QSizeF(384, 680));

        // The first point lies inside the sheet's MouseArea and the second outside it, so one tap
        // counts and neither may reach the app.
        TapAt({50, 25});
        TapAt({200, 600});
        EXPECT_EQ(sheet->property("taps"), 1);
        EXPECT_EQ(app.presses, 0);

        window.resize(400, 800);
        ProcessEvents();
        EXPECT_EQ(sheet->size(), QSizeF(400, 800));
        // Restores the size that the second pass expects at its start.
        window.resize(384, 680);
    }
}

TEST_F(SystemOverlayTest, TheAppTakesTouchesAgainOnceTheOverlayIsDeleted) {
    delete ShowSheet(false);
    TapAt({200, 600});
    EXPECT_EQ(app.presses, 1);
    ProcessEvents();
    // The app control is the sole child left, so deleting the sheet leaves no helper item behind
    // in the window.
    EXPECT_EQ(window.contentItem()->childItems(), QList<QQuickItem*>{&app});
}

TEST_F(SystemOverlayTest, GoesWithTheWindow) {
    auto doomed = std::make_unique<QQuickWindow>();
    // Hides the fixture's window, so that the doomed one is the visible window for the overlay to
    // pick.
    window.hide();
    doomed->show();
    const QPointer<QQuickItem> sheet = ShowSheet(false);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->window(), doomed.get());
    doomed.reset();
    // QPointer turns null when its object is destroyed, which shows that the window took the sheet
    // with it.
    EXPECT_EQ(sheet, nullptr);
}

TEST_F(SystemOverlayTest, ShowsNothingWithoutAWindowOrAnItem) {
    window.hide();
    EXPECT_EQ(SystemOverlay::Show(Sheet), nullptr);
    // Having no window is not an error and is not logged as one, unlike the broken sources below.
    EXPECT_TRUE(log.errors.isEmpty());
    window.show();

    // The first source breaks off in mid-item. The second is valid QML, but its root is not a
    // visual item.
    for (const QByteArray& broken : {QByteArray("import QtQuick\nItem {"), QByteArray("import QtQml\nQtObject {}")}) {
        SCOPED_TRACE(broken.toStdString());
        log.errors.clear();
        EXPECT_EQ(SystemOverlay::Show(broken), nullptr);
        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_TRUE(log.errors[0].startsWith(u"[SystemOverlay] Can't show"_s)) << log.errors[0].toStdString();
    }
    EXPECT_EQ(window.contentItem()->childItems(), QList<QQuickItem*>{&app});
}

} // namespace
