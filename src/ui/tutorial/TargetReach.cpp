/*
 * Decides whether a step's target shows enough of itself to be tapped, and turns a tap on the
 * overlay into a click on a button. Visibility is a rectangle in scene coordinates, cut down by
 * each clipping ancestor and by the window. For a step that scrolls, the rectangle at the end of
 * the scroll is judged, so a target that is still out of view can count as found.
 */
#include "ui/tutorial/TargetReach.h"

#include "ui/popups/PopupManager.h"
#include "ui/tutorial/ScrollPlan.h"
#include "ui/tutorial/TutorialSequence.h"
#include "ui/tutorial/TutorialTarget.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <ranges>

namespace {

/// Of a larger target, this many points each way are enough to tap.
constexpr double EnoughToSee = 44;

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

// The item must be in a window, as its size is the last limit. `innermost` itself clips too, if it
// is set to.
QRectF ClippedBy(QRectF rect, const QQuickItem& innermost) {
    for (const QQuickItem* item = &innermost; item; item = item->parentItem()) {
        if (item->clip()) {
            rect &= SceneRect(*item);
        }
    }
    return rect & QRectF({}, innermost.window()->size());
}

// A target 300 wide needs 44 to show, one 60 wide needs 30. Measured in the target's own
// coordinates, so a scaled screen doesn't change the answer. The empty check also turns down a
// target without a size, whose minimum would be 0.
bool ShowsEnough(const QQuickItem& target, const QRectF& visiblePart) {
    const QSizeF seen = target.mapRectFromScene(visiblePart).size();
    return !seen.isEmpty() && seen.width() >= std::min(target.width() / 2, EnoughToSee) &&
           seen.height() >= std::min(target.height() / 2, EnoughToSee);
}

// Goes by class name, as the class is private to Qt Quick. An item that takes taps through a
// pointer handler doesn't count.
bool IsButton(const QQuickItem& item) {
    return item.inherits("QQuickMouseArea");
}

QQuickItem* FirstButtonIn(QQuickItem& item) {
    if (IsButton(item)) {
        return &item;
    }
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* button = child->isVisible() ? FirstButtonIn(*child) : nullptr) {
            return button;
        }
    }
    return nullptr;
}

QQuickItem* TopButtonAt(QPointF scenePosition, QQuickItem& item, const QQuickItem& ignored) {
    if (&item == &ignored || !item.isVisible() || !item.isEnabled()) {
        return nullptr;
    }
    QList<QQuickItem*> children = item.childItems();
    // From the top down: a higher z comes first, and among equals the later sibling. Children A,
    // B, C with z 0, 1, 0 are tried as B, C, A, which relies on the sort being stable.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::views::reverse(children)) {
        if (QQuickItem* button = TopButtonAt(scenePosition, *child, ignored)) {
            return button;
        }
    }
    return IsButton(item) && TargetReach::VisiblePart(item).contains(scenePosition) ? &item : nullptr;
}

// The events go straight to the button, past the window's own delivery, so an item lying over it
// can't take them. The press may destroy the button, which is why the release looks at `alive`
// again.
void Click(QQuickItem& button) {
    const QPointer<QQuickItem> alive(&button);
    const QPointF position = button.boundingRect().center();
    const QPointF scenePosition = button.mapToScene(position);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, position, scenePosition, scenePosition, Qt::LeftButton, held, Qt::NoModifier);
        if (alive) {
            QCoreApplication::sendEvent(alive, &event);
        }
    }
}

} // namespace

QQuickItem* TargetReach::Find(const TutorialStep& step) {
    QQuickItem* target = TutorialTarget::Find(step.targetId);
    if (!target || (PopupManager::Instance() && PopupManager::Instance()->Covers(*target))) {
        return nullptr;
    }
    const std::optional<ScrollPlan> plan = step.scrollIntoView ? ScrollPlan::ToCentre(*target) : std::nullopt;
    // The clip starts at the scrolling view, since what lies inside it will have moved by then.
    const QRectF part = plan ? ClippedBy(plan->SceneRectAtEnd(*target), *plan->view) : VisiblePart(*target);
    return ShowsEnough(*target, part) ? target : nullptr;
}

QRectF TargetReach::VisiblePart(const QQuickItem& item) {
    return ClippedBy(SceneRect(item), item);
}

void TargetReach::ForwardClickToTarget(QQuickItem& target, const QQuickItem& overlay) {
    QQuickItem* button = FirstButtonIn(target);
    if (!button) {
        button = TopButtonAt(VisiblePart(target).center(), *target.window()->contentItem(), overlay);
    }
    // A disabled first button swallows the tap: nothing below it is searched instead.
    if (button && button->isEnabled()) {
        Click(*button);
    }
}
