#include "ui/kit/pictures/SvgItem.h"

#include "platform/core/Strings.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The art of a screen comes back whenever it is opened, mostly at the sizes it had.
constexpr qsizetype DrawingBytes = 2 << 20;

/// The drawing of a file for the pixels of an item, in the middle and keeping its proportions.
QImage Render(const QString& file, QSize pixels) {
    static QMutex lock; // Each window paints on a thread of its own.
    static QCache<QString, QImage> drawings(DrawingBytes);
    const QString key = u"%1 %2x%3"_s.arg(file).arg(pixels.width()).arg(pixels.height());
    const QMutexLocker locked(&lock);
    if (const QImage* drawing = drawings.object(key)) {
        return *drawing;
    }

    QImage drawing(pixels, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QSvgRenderer svg(file);
    QRectF place({}, svg.viewBoxF().size().scaled(pixels.toSizeF(), Qt::KeepAspectRatio));
    place.moveCenter(QRectF(drawing.rect()).center());
    QPainter painter(&drawing);
    svg.render(&painter, place);
    painter.end();
    drawings.insert(key, new QImage(drawing), drawing.sizeInBytes());
    return drawing;
}

} // namespace

SvgItem::SvgItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &SvgItem::sourceChanged, this, [this] { update(); });
}

void SvgItem::paint(QPainter* painter) {
    const QRect pixels = painter->deviceTransform().mapRect(boundingRect()).toAlignedRect();
    if (_source.isEmpty() || pixels.isEmpty()) {
        return;
    }
    const QImage drawing = Render(u':' + QUrl(u"qrc:/Kickvale/Ui/"_s).resolved(_source).path(), pixels.size());
    painter->resetTransform();
    painter->drawImage(pixels.topLeft(), drawing);
}
