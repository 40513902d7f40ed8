/*
 * Chooses the pointer's side by testing a band above and a band below the hole. A band is clear
 * when it lies wholly inside the layer and no visible text of the window crosses it.
 */
#include "ui/tutorial/PointerPlace.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

/// A text's own bounding box is the laid-out text, not the item's box.
bool HidesText(const QQuickItem& item, const QRectF& sceneBand, const QQuickItem* overlay) {
    if (&item == overlay || !item.isVisible() || item.opacity() <= 0) {
        return false;
    }
    const QRectF box = item.mapRectToScene(item.boundingRect());
    // Only an item that clips can be ruled out with all its children; others may have children
    // that reach outside their box.
    if (item.clip() && !box.intersects(sceneBand)) {
        return false;
    }
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty() && box.intersects(sceneBand)) {
        return true;
    }
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children,
                               [&](const QQuickItem* child) { return HidesText(*child, sceneBand, overlay); });
}

} // namespace

bool PointerPlace::IsAbove(const QRectF& hole, const QQuickItem& layer, const QQuickItem* overlay) {
    // For a hole from y 100 to 140, the bands span 48 to 100 and 140 to 192.
    const QRectF above(hole.center().x() - Width / 2, hole.top() - Reach, Width, Reach);
    const QRectF below = above.translated(0, hole.height() + Reach);
    const bool facesUp = hole.center().y() > layer.height() / 2;
    const QQuickItem* scene = layer.window() ? layer.window()->contentItem() : nullptr;
    const auto isClear = [&](const QRectF& band) {
        return layer.boundingRect().contains(band) &&
               !(scene && HidesText(*scene, layer.mapRectToScene(band), overlay));
    };
    // When both sides are clear or neither is, the side that faces the middle wins.
    return facesUp ? isClear(above) || !isClear(below) : !isClear(below) && isClear(above);
}
