/*
 * Drives a Qt Quick window by walking its item tree and sending it synthetic mouse and key events.
 * Paths are resolved afresh from the content item at each look, so items may come and go in
 * between. The waits end in the Await that takes a condition, which moves the game's clock through
 * Pass, lets WaitUntil run the event loop, and throws when time runs out. Tap, DoubleTap, Type and
 * Drag go through Reach first, while TapAt clicks at once.
 */
#include "support/WindowDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

using std::chrono::milliseconds;

/// Game time runs no faster than real time, and falls behind on a busy machine instead of timing requests out.
constexpr milliseconds LongestStep = 20ms;

// Calls the visitor on an item before its children. A hidden item or a parked row ends the walk
// there, so nothing below it can be found.
void Visit(QQuickItem* item, const std::function<void(QQuickItem*)>& visitor) {
    // A list parks the rows that it keeps for reuse out of sight without hiding them.
    const QQuickItem* view = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    // Rows sit in the list's content item, so the list itself is the row's grandparent.
    if (item->isVisible() && !(view && view->inherits("QQuickItemView") && item->property("index") == -1)) {
        visitor(item);
        QList<QQuickItem*> children = item->childItems();
        // A list creates its rows in no fixed order: they are visited in the order that they are shown.
        if (item->parentItem() && item->parentItem()->inherits("QQuickItemView")) {
            // Children without an index count as -1 and come first; the stable sort leaves them in
            // their own order.
            std::ranges::stable_sort(children, {}, [](const QQuickItem* child) {
                return child->property("index").isValid() ? child->property("index").toInt() : -1;
            });
        }
        for (QQuickItem* child : children) {
            Visit(child, visitor);
        }
    }
}

// Collects the matches below the roots, never a root itself. The number after # counts from 0:
// "row#2" gives mid(2, 1), the third match, or an empty list when there are fewer.
QList<QQuickItem*> Descendants(const QList<QQuickItem*>& roots, const QString& step) {
    QList<QQuickItem*> found;
    for (QQuickItem* root : roots) {
        Visit(root, [&, name = step.section(u'#', 0, 0)](QQuickItem* item) {
            if (item != root && item->objectName() == name) {
                found.append(item);
            }
        });
    }
    return step.contains(u'#') ? found.mid(step.section(u'#', 1).toInt(), 1) : found;
}

// Climbs the parents, since the blocker is a direct child of some ancestor and not of the item
// that is asked about.
bool IsInBlockedPopup(const QQuickItem* item) {
    const auto* blocker = item->findChild<QQuickItem*>(u"inputBlocker"_s, Qt::FindDirectChildrenOnly);
    return (blocker && blocker->isVisible()) || (item->parentItem() && IsInBlockedPopup(item->parentItem()));
}

QPointF CentreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

// Goes through every flickable around the item, from the inside out, so that nested lists each
// bring it into view. The pager is left alone.
void ScrollTo(const QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable") || view->objectName() == u"pager") {
            continue;
        }
        const QRectF rect = item.mapRectToItem(view, item.boundingRect());
        // Moves by the overhang on either side. In a view 100 high, an item from 130 to 150 adds
        // 50 to contentY, and one from -40 to -20 takes 40 off.
        const auto scroll = [view](const char* property, double before, double after) {
            view->setProperty(property,
                              view->property(property).toDouble() + std::min(before, 0.0) + std::max(after, 0.0));
        };
        if (!view->boundingRect().contains(rect.center())) {
            scroll("contentX", rect.left(), rect.right() - view->width());
            scroll("contentY", rect.top(), rect.bottom() - view->height());
        }
    }
}

} // namespace

QQuickItem* WindowDriver::Find(const QString& path) const {
    return FindAll(path).value(0);
}

QList<QQuickItem*> WindowDriver::FindAll(const QString& path) const {
    // An empty path has no steps and yields the content item, so TextOf() without a path reads the
    // whole window.
    QList<QQuickItem*> items{Window().contentItem()};
    for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
        items = Descendants(items, step);
    }
    return items;
}

QString WindowDriver::TextOf(const QString& path) const {
    QStringList texts;
    for (QQuickItem* root : FindAll(path)) {
        Visit(root, [&](QQuickItem* item) {
            // Text items without a "verbatim" property are passed over. The two characters removed
            // are Unicode's direction isolates, which would otherwise break comparisons with plain
            // strings.
            if (item->inherits("QQuickText") && item->property("verbatim").isValid()) {
                texts.append(item->property("text").toString().remove(u'\u2068').remove(u'\u2069'));
            }
        });
    }
    return texts.join(u'\n');
}

void WindowDriver::Await(const QString& what, const std::function<bool()>& condition) {
    QElapsedTimer realTime;
    realTime.start();
    // The clock moves before the condition is looked at, so even one that already holds costs a
    // step. After a stall of 300 ms the game advances by 20 ms.
    const auto step = [&] {
        Pass(std::min(milliseconds(realTime.restart()), LongestStep));
        return condition();
    };
    if (!WaitUntil(step)) {
        Window().grabWindow().save(QDir::temp().filePath(u"kickvale-failure.png"_s));
        throw std::runtime_error(u"Waited in vain for %1. The window shows:\n%2"_s.arg(what, TextOf()).toStdString());
    }
}

QQuickItem& WindowDriver::Await(const QString& path) {
    Await(path, [&] { return Find(path) != nullptr; });
    // Looked up again after the wait; the reference is good until the item is destroyed, which a
    // later wait may bring about.
    return *Find(path);
}

void WindowDriver::AwaitGone(const QString& path) {
    Await(path + u" to go"_s, [&] { return !Find(path); });
}

void WindowDriver::AwaitText(const QString& path, const QString& part) {
    Await(u"\"%1\" in %2"_s.arg(part, path), [&] { return TextOf(path).contains(part); });
}

void WindowDriver::AwaitPictures() {
    Await(u"the pictures"_s, [&] {
        bool isMissing = false;
        Visit(Window().contentItem(), [&](QQuickItem* item) {
            // A picture without a url has nothing to load and doesn't hold up the wait.
            isMissing |= item->inherits("RemoteImage") && !item->property("url").toString().isEmpty() &&
                         !item->property("loaded").toBool();
        });
        return !isMissing;
    });
}

void WindowDriver::ScrollToward(const QString& path) {
    const QRectF window(QPointF(), Window().size());
    Await(path, [&] {
        if (Find(path)) {
            return true;
        }
        // A list may not have created the row yet, so Find can't see it until scrolling makes it
        // exist. Once the lists are at their end, the wait goes on until it succeeds or times out.
        Visit(Window().contentItem(), [&](QQuickItem* item) {
            if (item->inherits("QQuickItemView") && window.intersects(item->mapRectToScene(item->boundingRect())) &&
                !item->property("atYEnd").toBool()) {
                item->setProperty("contentY", item->property("contentY").toDouble() + item->height() / 2);
            }
        });
        return false;
    });
}

void WindowDriver::Tap(const QString& path) {
    TapAt(Reach(path));
}

void WindowDriver::DoubleTap(const QString& path) {
    // The place is taken once. A second Reach would wait in between, and the second click is meant
    // to land on whatever the first one left there.
    const QPointF position = Reach(path);
    TapAt(position);
    TapAt(position);
}

void WindowDriver::Type(const QString& path, const QString& text) {
    Tap(path);
    // Selects the old text, so that the first key replaces it. With an empty text nothing is typed
    // and the field keeps what it held.
    QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar key : text) {
        // A key that the keyboard's map lacks, as a Persian letter, comes as its text alone.
        if (key.unicode() < 0x80) {
            QTest::keyClick(&Window(), key.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }
}

void WindowDriver::TapAt(QPointF windowPosition) {
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, windowPosition.toPoint());
}

void WindowDriver::TapBackground() {
    // Waits for the popups to take clicks again; the tap then goes to the window's corner, not to
    // the background's centre.
    Reach(u"background"_s);
    TapAt({3, 3});
}

void WindowDriver::Drag(const QString& path, QPointF distanceInPoints) {
    constexpr int steps = 12;
    const QPointF start = Reach(path);
    const QQuickItem& item = *Find(path);
    // Mapping two points and subtracting keeps the item's scale and drops its position, so the
    // distance follows the scaling of the window.
    const QPointF distance = item.mapToScene(distanceInPoints) - item.mapToScene({0, 0});
    QTest::mousePress(&Window(), Qt::LeftButton, {}, start.toPoint());
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(&Window(), (start + distance * step / steps).toPoint(), 16);
        Run(16ms);
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, (start + distance).toPoint(), 200);
}

void WindowDriver::Screenshot(const QString& name) {
    // Lets running animations finish, so that pictures of the same state come out alike.
    Run(450ms);
    const QDir folder(QStringLiteral(KICKVALE_SCREENS_DIR));
    ASSERT_TRUE(folder.mkpath(u"."_s) && Window().grabWindow().save(folder.filePath(name + u".png"_s)));
}

void WindowDriver::ScreenshotTallToo(const QString& name) {
    Screenshot(name);
    const int height = Window().height();
    Window().resize(Window().width(), 860);
    Screenshot(name + u"-860"_s);
    Window().resize(Window().width(), height);
}

void WindowDriver::Run(milliseconds duration) {
    // Measured in real time. The game's clock may move less than this, as each step is capped.
    const QDeadlineTimer end(duration);
    Await(u"time to pass"_s, [&] { return end.hasExpired(); });
}

QPointF WindowDriver::Reach(const QString& path) {
    QRectF lastPlace;
    // Can't expire until the first look has set a real time.
    QDeadlineTimer atRest(QDeadlineTimer::Forever);
    int looks = 0;
    Await(path + u" to be within reach"_s, [&] {
        // For a moment after a change the popups take no click. A player's next tap comes later, so the game's clock
        // hurries past it.
        const bool isShielded = Find(u"inputShield"_s) != nullptr;
        if (isShielded) {
            Pass(LongestStep);
        }
        const QQuickItem* item = Find(path);
        // An item scaled to nothing, as a card before its entrance, can't be hit.
        const bool isReady = item && item->isEnabled() && !isShielded &&
                             !item->mapRectToScene(item->boundingRect()).isEmpty() &&
                             (path == u"background" || (!IsInBlockedPopup(item) && !Find(u"LoadingPopup"_s)));
        // Scrolling comes before the place is measured, so a scroll counts as movement and starts
        // the rest period anew.
        if (isReady) {
            ScrollTo(*item);
        }
        const QRectF place = isReady ? item->mapRectToScene(item->boundingRect()) : QRectF();
        // Compares with the last look while storing this one. An item that moved or isn't ready
        // starts over.
        if (std::exchange(lastPlace, place) != place || !isReady) {
            atRest.setRemainingTime(70ms);
            looks = 0;
        }
        // Both are needed: on a slow machine 70 ms may pass within a look or two, too few to tell
        // that the item stands still.
        return ++looks > 5 && atRest.hasExpired();
    });
    return CentreOf(*Find(path));
}
