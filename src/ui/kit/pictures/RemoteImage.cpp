/*
 * Loads a picture by url and paints it fitted or cropped, with rounded corners. A change of url,
 * shape or size leads to Ask, which requests the image; Show stores it and schedules a repaint,
 * and paint keeps a copy scaled to the pixels on screen.
 */
#include "ui/kit/pictures/RemoteImage.h"

#include "foundation/images/ImageLoaderService.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"

#include <QPainter>
#include <QQuickWindow>

RemoteImage::RemoteImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RemoteImage::shapeChanged, this, [this] { update(); });
}

void RemoteImage::componentComplete() {
    QQuickPaintedItem::componentComplete();
    // Connected after the first properties are set, so that creation leads to one Load with all of
    // them and not one for each.
    connect(this, &RemoteImage::urlChanged, this, &RemoteImage::Load);
    connect(this, &RemoteImage::textureSizeChanged, this, [this] {
        const QSize pixels = Pixels();
        // Asks again only on outgrowing the last request: an item of 100 pixels asked for 200, so
        // 150 is still covered, while 250 asks for 500.
        if (pixels.width() > _asked.width() || pixels.height() > _asked.height()) {
            Ask();
        }
    });
    connect(this, &RemoteImage::shapeChanged, this, &RemoteImage::Ask);
    Load();
}

void RemoteImage::Load() {
    if (!_keepsPrevious) {
        Show({});
    }
    Ask();
}

void RemoteImage::Ask() {
    _asked = Pixels() * 2;
    if (_url.isEmpty() || _asked.isEmpty()) {
        return;
    }
    const auto showIfWanted = [this, url = _url, asked = _asked](const QImage& image) {
        // An answer for an earlier url or size may arrive late, and is dropped so that it can't
        // replace the picture wanted now.
        if (url == _url && asked == _asked) {
            Show(image);
        }
    };
    ServiceLocator::Find<ImageLoaderService>().LoadTexture(
        _url, _asked, _crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio, WhileAlive(this, showIfWanted),
        [warning = _failurePrefix + _url] { Log::Warning(warning); });
}

QSize RemoteImage::Pixels() const {
    return window() ? textureSize() * window()->effectiveDevicePixelRatio() : textureSize();
}

void RemoteImage::Show(const QImage& image) {
    const bool wasLoaded = IsLoaded();
    _image = image;
    // Dropped with the old picture, as paint compares sizes alone and would go on drawing the old
    // copy.
    _scaled = {};
    update();
    if (IsLoaded() != wasLoaded) {
        emit loadedChanged();
    }
}

void RemoteImage::paint(QPainter* painter) {
    const QRectF bounds = boundingRect();
    // A picture of 200 by 100 in a square item of 100 becomes 100 by 50 when fitted. Cropped, it
    // stays 200 by 100 and sticks out 50 on the left and right once centred.
    QRectF place({},
                 _image.size().toSizeF().scaled(size(), _crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    place.moveCenter(bounds.center());
    // Rounded to whole device pixels, so that the scaled copy lands on them one to one and isn't
    // blurred by a second scaling.
    const QRect pixels = painter->deviceTransform().mapRect(place).toRect();
    if (!IsLoaded() || pixels.isEmpty()) {
        return;
    }

    // QImage averages all pixels when it shrinks; the painter would sample a few and leave edges ragged. That is
    // slow, so it is done once for each size.
    if (_scaled.size() != pixels.size()) {
        _scaled = _image.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QBrush brush(_scaled);
    const QTransform toItem = painter->deviceTransform().inverted();
    // Places the copy at its device pixels, then maps back to the item's coordinates, which
    // cancels the transform the painter applies.
    brush.setTransform(QTransform::fromTranslate(pixels.x(), pixels.y()) * toItem);
    painter->setBrush(brush);
    painter->setPen(Qt::NoPen);
    // The intersection cuts off what a crop leaves outside the item, so the rounded corners fall
    // on the visible part.
    painter->drawRoundedRect(toItem.mapRect(pixels.toRectF()) & bounds, _radius, _radius);
}
