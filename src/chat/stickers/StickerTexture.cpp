#include "chat/stickers/StickerTexture.h"

#include <QQuickWindow>
#include <QRunnable>
#include <QSGTexture>

#include <stdexcept>

StickerTexture::StickerTexture(QImage image, Action<const StickerTexture*> onReleased)
    : _image(std::move(image)), _size(_image.size()), _onReleased(std::move(onReleased)) {}

StickerTexture::~StickerTexture() {
    ReleaseTexture();
}

StickerTexture* StickerTexture::Retain() {
    if (_refs <= 0) {
        throw std::logic_error("StickerTexture has been released");
    }
    ++_refs;
    return this;
}

void StickerTexture::Dispose() {
    if (_refs <= 0 || --_refs > 0) {
        return;
    }
    _onReleased(this);
    delete this;
}

QSGTexture* StickerTexture::TextureFor(QQuickWindow* window) {
    if (!_texture && !_image.isNull()) {
        _texture = window->createTextureFromImage(_image);
        _window = window;
        _image = QImage();
        // A scene graph that goes takes its textures' resources along; ours must not outlive them.
        QObject::connect(
            window, &QQuickWindow::sceneGraphInvalidated, _texture, [texture = _texture] { delete texture; },
            Qt::DirectConnection);
    }
    return _window == window ? _texture.data() : nullptr;
}

void StickerTexture::ReleaseTexture() {
    if (!_texture) {
        return;
    }
    // The scene graph may be drawing with it on its own thread: it goes there, between two frames.
    if (_window) {
        _window->scheduleRenderJob(QRunnable::create([texture = _texture] { delete texture.data(); }),
                                   QQuickWindow::AfterSynchronizingStage);
    }
    _texture = nullptr;
}
