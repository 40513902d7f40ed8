/*
 * Finds the clipping Flickable around an item and works out how far its content must move to
 * centre the item. The plan holds only the two end positions; the caller supplies the progress
 * over time.
 */
#include "ui/tutorial/ScrollPlan.h"

namespace {

constexpr double CloseEnough = 1;

/// The pager is a Flickable too, but it doesn't clip, and only its manager may move it.
QQuickItem* ScrollViewAround(const QQuickItem& item) {
    QQuickItem* view = item.parentItem();
    while (view && !(view->inherits("QQuickFlickable") && view->clip())) {
        view = view->parentItem();
    }
    return view;
}

} // namespace

std::optional<ScrollPlan> ScrollPlan::ToCentre(const QQuickItem& item) {
    QQuickItem* view = ScrollViewAround(item);
    if (!view) {
        return std::nullopt;
    }
    // Read by property name, since Qt has no public C++ class for a Flickable.
    const auto read = [view](const char* property) { return view->property(property).toDouble(); };
    const QRectF content = QRectF(read("originX"), read("originY"), read("contentWidth"), read("contentHeight")) +
                           QMarginsF(read("leftMargin"), read("topMargin"), read("rightMargin"), read("bottomMargin"));
    const QPointF from(read("contentX"), read("contentY"));
    // With contentY 100, a view 400 high and the item's centre at 350 in the view, this gives 100
    // + 350 - 200 = 250. If the content ends at 600, the limit below makes it 200.
    const QPointF centred = from + item.mapToItem(view, item.boundingRect().center()) - view->boundingRect().center();

    QPointF to = from;
    // One axis only: a view whose content overflows both ways is scrolled vertically.
    if (content.height() > view->height()) {
        to.setY(std::max(content.top(), std::min(centred.y(), content.bottom() - view->height())));
    } else if (content.width() > view->width()) {
        to.setX(std::max(content.left(), std::min(centred.x(), content.right() - view->width())));
    }
    return (to - from).manhattanLength() < CloseEnough ? std::nullopt : std::optional(ScrollPlan{view, from, to});
}

// Counts from where the item lies now, so the view must still be alive and stand at `from`.
QRectF ScrollPlan::SceneRectAtEnd(const QQuickItem& item) const {
    return view->mapRectToScene(item.mapRectToItem(view, item.boundingRect()).translated(from - to));
}

// Setting a position also ends a flick that is under way.
void ScrollPlan::Apply(double progress) const {
    if (view) {
        const QPointF position = from + (to - from) * progress;
        view->setProperty("contentX", position.x());
        view->setProperty("contentY", position.y());
    }
}
