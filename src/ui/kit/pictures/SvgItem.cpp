#include "ui/kit/pictures/SvgItem.h"

#include "platform/core/Strings.h"

#include <QSvgRenderer>

SvgItem::SvgItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &SvgItem::sourceChanged, this, [this] { update(); });
}

void SvgItem::paint(QPainter* painter) {
    if (_source.isEmpty()) {
        return;
    }
    QSvgRenderer drawing(u':' + QUrl(u"qrc:/Kickvale/Ui/"_s).resolved(_source).path());
    QRectF place({}, drawing.viewBoxF().size().scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    drawing.render(painter, place);
}
