/*
 * Paints shapes on an oversized image and returns it as a PNG of 256 pixels a side, with helpers
 * that build the shapes as painter paths. The constructor opens the painter and scales it to units
 * of 0 to 100, and ToPng closes it, so all drawing has to come before ToPng.
 */
#include "devserver/pictures/Canvas.h"

#include <QBuffer>

#include <numbers>
#include <sstream>

namespace devserver {
namespace {

constexpr int Pixels = 256;
// Clipping has hard edges, so the picture is drawn larger and scaled down.
constexpr int DrawnPixels = 3 * Pixels;

} // namespace

Canvas::Canvas() : _image(DrawnPixels, DrawnPixels, QImage::Format_ARGB32_Premultiplied) {
    // A new QImage holds uninitialised pixels, so it has to be cleared first.
    _image.fill(Qt::transparent);
    _painter.begin(&_image);
    _painter.setRenderHint(QPainter::Antialiasing);
    // 768 pixels over 100 units make 7.68 pixels a unit.
    _painter.scale(DrawnPixels / 100.0, DrawnPixels / 100.0);
}

void Canvas::Fill(const QPainterPath& shape, const QColor& colour) {
    _painter.fillPath(shape, colour);
}

void Canvas::Stroke(const QPainterPath& shape, const QColor& colour, double width) {
    _painter.strokePath(shape, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::Within(const QPainterPath& shape, const std::function<void()>& draw) {
    _painter.save();
    // Intersecting keeps a nested call inside the outer shape as well; the restore below brings
    // back the outer clip.
    _painter.setClipPath(shape, Qt::IntersectClip);
    draw();
    _painter.restore();
}

QByteArray Canvas::ToPng() {
    _painter.end();
    QBuffer png;
    _image.scaled(Pixels, Pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&png, "PNG");
    return png.data();
}

QPainterPath Path(const char* data) {
    std::istringstream items(data);
    const auto point = [&] {
        QPointF read;
        items >> read.rx() >> read.ry();
        return read;
    };
    QPainterPath path;
    // Each command needs its own letter. In "L 1 2 3 4" the 3 would be taken for a command.
    for (char command = 0; items >> command;) {
        if (command == 'M') {
            path.moveTo(point());
        } else if (command == 'L') {
            path.lineTo(point());
        } else if (command == 'Q') {
            // Braces read the points from left to right. As plain function arguments they could be
            // read in any order and swap places.
            const QPointF points[]{point(), point()};
            path.quadTo(points[0], points[1]);
        } else if (command == 'C') {
            const QPointF points[]{point(), point(), point()};
            path.cubicTo(points[0], points[1], points[2]);
        } else {
            path.closeSubpath();
        }
    }
    return path;
}

QPainterPath Ellipse(QPointF centre, double radiusX, double radiusY) {
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPainterPath Circle(QPointF centre, double radius) {
    return Ellipse(centre, radius, radius);
}

QPainterPath Box(double left, double top, double width, double height) {
    QPainterPath path;
    path.addRect(left, top, width, height);
    return path;
}

QPainterPath Star(QPointF centre, double outer, double inner, int points) {
    QPolygonF corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Corners alternate between tip and notch: five points make ten corners, 36 degrees apart.
        // The y axis runs down, so the minus puts corner 0 at the top.
        const double angle = std::numbers::pi * corner / points;
        corners.append(centre + QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 == 0 ? outer : inner));
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath Paired(const QPainterPath& shape) {
    QPainterPath pair = shape;
    // Maps x to 100 - x, so a box from 21 to 32.6 gains a twin from 67.4 to 79.
    pair.addPath(QTransform(-1, 0, 0, 1, 100, 0).map(shape));
    return pair;
}

QPainterPath Scaled(const QPainterPath& shape, double factor, QPointF centre) {
    // Moves the centre to the origin, scales and moves back: by 0.9 about 50, an x of 10 becomes
    // 14.
    return QTransform::fromScale(factor, factor).map(shape.translated(-centre)).translated(centre);
}

} // namespace devserver
