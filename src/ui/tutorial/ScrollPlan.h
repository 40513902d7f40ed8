#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

/// The way that a list or a scrolling column has to go to have an item in its middle, as far as its ends allow.
struct ScrollPlan {
    QPointer<QQuickItem> view;
    QPointF from;
    QPointF to;

    /// None when the item is in nothing that scrolls, or is already there.
    static std::optional<ScrollPlan> ToCentre(const QQuickItem& item);

    /// Where the item will then lie, in the window's coordinates.
    QRectF SceneRectAtEnd(const QQuickItem& item) const;

    /// Moves the view to that fraction of the way.
    void Apply(double progress) const;
};
