#pragma once

#include <QRectF>

class QQuickItem;

namespace PointerPlace {

/// How far the pointer reaches from the hole's edge, and how wide it is; the overlay's template draws it so.
constexpr qreal Reach = 52;
constexpr qreal Width = 42;

/// Whether the pointer stands above the hole rather than below. It faces the middle of the screen, where the
/// assistant talks, unless it would hide a text there that the far side leaves uncovered. The hole is in `layer`'s
/// coordinates; `overlay` is left out of the search.
bool IsAbove(const QRectF& hole, const QQuickItem& layer, const QQuickItem* overlay);

} // namespace PointerPlace
