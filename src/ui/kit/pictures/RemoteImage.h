#pragma once

#include "platform/core/Strings.h"

#include <QImage>
#include <QQuickPaintedItem>

/// Loads and draws the image of a Picture. Round corners are painted, as they need no shader that way. It asks for
/// twice the pixels that it covers, and asks again only when it outgrows them.
class RemoteImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER _url NOTIFY urlChanged)
    Q_PROPERTY(bool loaded READ IsLoaded NOTIFY loadedChanged)
    Q_PROPERTY(bool keepsPrevious MEMBER _keepsPrevious NOTIFY loadingRulesChanged)
    Q_PROPERTY(QString failurePrefix MEMBER _failurePrefix NOTIFY loadingRulesChanged)
    Q_PROPERTY(bool crop MEMBER _crop NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY shapeChanged)

public:
    explicit RemoteImage(QQuickItem* parent = nullptr);

    bool IsLoaded() const { return !_image.isNull(); }
    void paint(QPainter* painter) override;

signals:
    void urlChanged();
    void loadedChanged();
    void loadingRulesChanged();
    void shapeChanged();

protected:
    void componentComplete() override;

private:
    void Load();
    void Ask();
    QSize Pixels() const;
    void Show(const QImage& image);

    QString _url;
    bool _keepsPrevious = false;
    QString _failurePrefix = u"Load image failed "_s;
    bool _crop = false;
    qreal _radius = 0;
    QSize _asked;
    QImage _image;
    QImage _scaled;
};
