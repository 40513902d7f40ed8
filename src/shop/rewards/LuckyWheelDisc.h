#pragma once

#include <QColor>
#include <QQuickPaintedItem>

/// The wheel's disc: one coloured segment for each colour, clockwise from the top, inside a rim. It is painted once
/// for its size; the spin turns the painted disc.
class LuckyWheelDisc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QColor> fills MEMBER _fills NOTIFY fillsChanged)
    Q_PROPERTY(QColor rim MEMBER _rim NOTIFY fillsChanged)

public:
    explicit LuckyWheelDisc(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void fillsChanged();

private:
    QList<QColor> _fills;
    QColor _rim;
};
