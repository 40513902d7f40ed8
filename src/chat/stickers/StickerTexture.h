#pragma once

#include "platform/core/Action.h"

#include <QImage>
#include <QPointer>
#include <QSGTexture>

class QQuickWindow;

/// A decoded sticker picture, shared by every view that shows the same file, with a count of the views that hold it.
/// The pixels go to the window as one texture at the first drawing, and are then let go: the window's texture is the
/// only copy.
class StickerTexture {
public:
    /// With one reference, which the caller owns. `onReleased` runs once, with this texture, when the last reference
    /// goes.
    StickerTexture(QImage image, Action<const StickerTexture*> onReleased);
    ~StickerTexture();

    StickerTexture(const StickerTexture&) = delete;
    StickerTexture& operator=(const StickerTexture&) = delete;

    /// One more reference. Throws std::logic_error naming StickerTexture once the last one has gone.
    StickerTexture* Retain();
    /// Lets go of one reference; the last one destroys the texture. Nothing when none is left.
    void Dispose();
    int References() const { return _refs; }

    /// The decoded picture's size, which stays known after its pixels have gone to the window.
    QSize Size() const { return _size; }
    /// On the scene graph's side, while the main thread waits: the window's texture, made at the first call. Null
    /// when the pixels went to another window, or the window lost its scene graph since.
    QSGTexture* TextureFor(QQuickWindow* window);
    /// Still held in memory, as no window has taken them.
    bool HoldsPixels() const { return !_image.isNull(); }

private:
    void ReleaseTexture();

    QImage _image;
    QSize _size;
    int _refs = 1;
    Action<const StickerTexture*> _onReleased;
    QPointer<QQuickWindow> _window;
    QPointer<QSGTexture> _texture;
};
