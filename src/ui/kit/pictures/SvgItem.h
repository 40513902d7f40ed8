#pragma once

#include <QQuickPaintedItem>

/// Draws the SVG of an Art, once its size has settled. An Image would render it anew at each step of a layout, and
/// under the software renderer of Qt 6.4 never frees its textures.
class SvgItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER _source NOTIFY sourceChanged)

public:
    explicit SvgItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();

private:
    QUrl _source;
};
