/*
 * Ties a sticker's manifest to a Qt Quick item. Initialize and OnActiveChanged decide when Load
 * runs, StickerView holds the pictures and the playback, and updatePaintNode draws the texture and
 * rectangle it currently offers. `_generation` is raised by a start, a clear and a hiding, so that
 * a load that ends late reports nothing. Visibility is worked out at the window's frames and
 * handed to the view, which in turn decides whether the ticker has to run.
 */
#include "chat/stickers/StickerAssetLoaderView.h"

#include "platform/core/Strings.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// What tells two manifests apart for the view: their files and their frames.
QString KeyOf(const StickerManifestDto& manifest) {
    // Built from the fields that change what is drawn. A first frame of 128 by 128 for 80 ms at
    // the corner of atlas 0 adds "|0,0,128,128,80", so a new duration alone makes another key.
    QString key = manifest.kind + u'|' + QString::number(manifest.assetVersion) + u'|' +
                  (manifest.preview ? manifest.preview->key + manifest.preview->sha256 : QString());
    for (const StickerAtlasDto& atlas : manifest.atlases.value_or(QList<StickerAtlasDto>())) {
        key += u'|' + atlas.key + atlas.sha256 + u'|' + QString::number(atlas.width) + u'x' +
               QString::number(atlas.height);
    }
    for (const StickerFrameDto& frame : manifest.frames.value_or(QList<StickerFrameDto>())) {
        key += u"|%1,%2,%3,%4,%5,%6"_s.arg(frame.atlas)
                   .arg(frame.x)
                   .arg(frame.y)
                   .arg(frame.width)
                   .arg(frame.height)
                   .arg(frame.durationMs);
    }
    return key + (manifest.loop ? u"|loop"_s : QString());
}

} // namespace

StickerAssetLoaderView::StickerAssetLoaderView(QQuickItem* parent)
    : QQuickItem(parent), _view(std::make_unique<StickerView>([this] { Redraw(); })), _loader(DefaultLoader()) {
    setFlag(ItemHasContents);
}

StickerAssetLoaderView::~StickerAssetLoaderView() {
    // The ticker's callback uses `_view`, so it has to stop before the view goes.
    _frames.Stop();
    _view.reset();
}

QVariant StickerAssetLoaderView::Manifest() const {
    return _manifest ? QVariant::fromValue(*_manifest) : QVariant();
}

void StickerAssetLoaderView::SetManifest(const QVariant& value) {
    Initialize(value.metaType() == QMetaType::fromType<StickerManifestDto>()
                   ? std::optional(value.value<StickerManifestDto>())
                   : std::nullopt);
    emit manifestChanged();
}

void StickerAssetLoaderView::Initialize(const std::optional<StickerManifestDto>& value) {
    const QString key = value ? KeyOf(*value) : QString();
    // Without a manifest the keys may both be empty, hence the second test. The same key after a
    // failed load passes both branches and is loaded again.
    if (key != _key || !_manifest) {
        Clear();
        _manifest = value;
        _key = key;
        if (!value) {
            return;
        }
    } else if (_loaded || _loading) {
        return;
    }
    // An item that isn't active only keeps the manifest; OnActiveChanged starts the load later.
    if (IsActive()) {
        Start(Load(this, *_manifest, ++_generation));
    }
}

void StickerAssetLoaderView::Clear() {
    ++_generation;
    _loading = _loaded = false;
    _manifest.reset();
    _key.clear();
    _view->Clear();
    Reconsider();
}

void StickerAssetLoaderView::SetOwner(const QString& owner) {
    if (std::exchange(_owner, owner) == owner) {
        return;
    }
    // Copied first, since Clear resets `_manifest`.
    const std::optional<StickerManifestDto> value = _manifest;
    Clear();
    Initialize(value);
    emit ownerChanged();
}

void StickerAssetLoaderView::SetForeground(bool value) {
    if (_foreground != value) {
        _foreground = value;
        emit foregroundChanged();
        Reconsider();
    }
}

Task<> StickerAssetLoaderView::Load(QPointer<StickerAssetLoaderView> self, StickerManifestDto value, int request) {
    self->_loading = true;
    self->Reconsider();
    bool success = true;
    try {
        co_await StickerView::ShowAsync(self->_view.get(), value, self->_loader);
    } catch (const StickerAssetError&) {
        success = false;
    }
    // The item may have been destroyed during the wait, so `self` is tested before its generation.
    // An outdated request leaves the flags alone, as they now belong to a newer one.
    if (!self || self->_generation != request) {
        co_return;
    }
    self->_loading = false;
    self->_loaded = success;
    self->Reconsider();
    emit self->loaded(success);
}

void StickerAssetLoaderView::componentComplete() {
    QQuickItem::componentComplete();
    OnActiveChanged();
}

void StickerAssetLoaderView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged || change == ItemParentHasChanged) {
        OnActiveChanged();
    }
    if (change == ItemEnabledHasChanged) {
        Reconsider();
    }
}

void StickerAssetLoaderView::OnActiveChanged() {
    const bool active = IsActive();
    // Several item changes can report the same state; only a real switch goes on, so one showing
    // doesn't start two loads.
    if (active == std::exchange(_wasActive, active)) {
        return;
    }
    FollowFrames();
    _view->SetActive(active);
    if (!active) {
        // The manifest stays bound, so that the next showing loads it again.
        ++_generation;
        _loading = _loaded = false;
        _view->Clear();
        Reconsider();
    } else if (_manifest && !_loading && !_loaded) {
        Start(Load(this, *_manifest, ++_generation));
    }
}

void StickerAssetLoaderView::FollowFrames() {
    // Drops the connection to the former window; the exchange leaves an empty handle when no new
    // one follows.
    disconnect(std::exchange(_frameWatch, {}));
    // Whatever brings the sticker into sight or out of it, a scroll, a resize or rows that change, draws a frame.
    if (IsActive()) {
        _frameWatch = connect(window(), &QQuickWindow::afterAnimating, this, &StickerAssetLoaderView::Reconsider);
    }
}

bool StickerAssetLoaderView::IsSeen() const {
    // IsActive comes before the geometry because it guarantees the window that is used below.
    if (!_foreground || !IsActive() || !isEnabled() || width() <= 0 || height() <= 0) {
        return false;
    }
    const QRectF box = mapRectToScene(boundingRect());
    // Touching edges don't count: in a window 800 wide, a box starting at x 800 is unseen and one
    // at 799 is seen.
    if (!box.intersects(QRectF(0, 0, window()->width(), window()->height()))) {
        return false;
    }
    for (QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->inherits("QQuickFlickable") &&
            !box.intersects(ancestor->mapRectToScene(ancestor->boundingRect()))) {
            return false;
        }
    }
    return true;
}

void StickerAssetLoaderView::Reconsider() {
    // Must come before NeedsFrames, whose answer depends on the visibility.
    _view->SetVisible(IsSeen());
    if (!_view->NeedsFrames()) {
        _frames.Stop();
    } else if (!_frames.IsRunning()) {
        _frames.Start([this](double seconds) { FrameStep(seconds); });
    }
}

void StickerAssetLoaderView::FrameStep(double seconds) {
    // A playing sticker that has left the screen still gets this step: Step then gives up its
    // slot, NeedsFrames turns false, and Reconsider stops the ticker.
    _view->SetVisible(IsSeen());
    _view->Step(seconds);
    Reconsider();
}

void StickerAssetLoaderView::Redraw() {
    const bool shown = _view && _view->Texture();
    if (std::exchange(_shown, shown) != shown) {
        emit shownChanged();
    }
    update();
}

QSGNode* StickerAssetLoaderView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    StickerTexture* picture = _view->Texture();
    QSGTexture* texture = picture ? picture->TextureFor(window()) : nullptr;
    const QRect source = _view->Source();
    // Without a picture the old node has to go, or it would keep pointing to a texture that may be
    // released.
    if (!texture || source.isEmpty()) {
        delete node;
        return nullptr;
    }
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setFiltering(QSGTexture::Linear);
    }
    image->setTexture(texture);
    image->setSourceRect(source);
    // A 200 by 100 frame in a 100 by 100 box becomes 100 by 50 and is placed at y 25, centred.
    const QSizeF fitted = QSizeF(source.size()).scaled(size(), Qt::KeepAspectRatio);
    image->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    return image;
}
