/*
 * Paints the wheel's segments and then its rim, and repaints when either colour property changes,
 * as both share one signal.
 */
#include "shop/rewards/LuckyWheelDisc.h"

#include <QPainter>

LuckyWheelDisc::LuckyWheelDisc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &LuckyWheelDisc::fillsChanged, this, [this] { update(); });
}

void LuckyWheelDisc::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const qreal rimWidth = side * 0.035;
    // A pen draws centred on the outline, so the disc is inset by half the rim. A side of 1000
    // gives a rim of 35 and a disc of 965 that starts at 17.5.
    const QRectF disc(rimWidth / 2, rimWidth / 2, side - rimWidth, side - rimWidth);
    if (!_fills.isEmpty()) {
        // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
        const int sweep = qRound(-360.0 * 16 / double(_fills.size()));
        painter->setPen(QPen(QColor(255, 255, 255, 150), side * 0.006));
        for (qsizetype position = 0; position < _fills.size(); ++position) {
            painter->setBrush(_fills[position]);
            // With eight fills the sweep is -720: the first segment runs from 1440, the top, to
            // 720, and the third starts at 0, three o'clock.
            painter->drawPie(disc, 90 * 16 + sweep * int(position), sweep);
        }
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(_rim, rimWidth));
    painter->drawEllipse(disc);
}
