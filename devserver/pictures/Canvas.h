#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace devserver {

/// A transparent square picture, 100 units a side.
class Canvas {
public:
    Canvas();

    void Fill(const QPainterPath& shape, const QColor& colour);
    void Stroke(const QPainterPath& shape, const QColor& colour, double width);
    /// Runs `draw` with everything outside the shape protected.
    void Within(const QPainterPath& shape, const std::function<void()>& draw);

    QByteArray ToPng();

private:
    QImage _image;
    QPainter _painter;
};

/// Reads the absolute commands M, L, Q, C and Z of SVG path data, with blanks between all items.
QPainterPath Path(const char* data);
QPainterPath Ellipse(QPointF centre, double radiusX, double radiusY);
QPainterPath Circle(QPointF centre, double radius);
QPainterPath Box(double left, double top, double width, double height);
/// A star whose points reach `outer` and whose notches reach `inner`; the first point is up.
QPainterPath Star(QPointF centre, double outer, double inner, int points = 5);
/// The shape and its mirror image across the middle of the canvas.
QPainterPath Paired(const QPainterPath& shape);
QPainterPath Scaled(const QPainterPath& shape, double factor, QPointF centre = {50, 50});

} // namespace devserver
