#pragma once

#include "chat/stickers/StickerView.h"
#include "platform/time/FrameTicker.h"

#include <QQuickItem>
#include <QtQmlIntegration>

/// Draws a sticker into its own box, keeping its proportions. `manifest` takes a StickerManifestDto in a QVariant
/// (QVariant::fromValue); anything else, or nothing, leaves the box empty, as do a load under way and a failed one,
/// so that the template's placeholder shows while `shown` is false. It loads while it stands in a window and is
/// visible, and lets go of its pictures when hidden or taken out. A flipbook animates only while it is seen: on the
/// screen, inside every Flickable that holds it, enabled, and `foreground`.
class StickerAssetLoaderView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant manifest READ Manifest WRITE SetManifest NOTIFY manifestChanged)
    Q_PROPERTY(bool foreground READ Foreground WRITE SetForeground NOTIFY foregroundChanged)
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)
    /// Whom the sticker is shown for, such as a row's message: another one starts over, as a list may hand the
    /// element on to another row with the same sticker.
    Q_PROPERTY(QString owner READ Owner WRITE SetOwner NOTIFY ownerChanged)

public:
    explicit StickerAssetLoaderView(QQuickItem* parent = nullptr);
    ~StickerAssetLoaderView() override;

    QVariant Manifest() const;
    void SetManifest(const QVariant& value);
    /// Binds the manifest, or none; a manifest of the same key that is loaded or loading is left alone.
    void Initialize(const std::optional<StickerManifestDto>& value);
    void Clear();
    bool Foreground() const { return _foreground; }
    void SetForeground(bool value);
    bool Shown() const { return _shown; }
    QString Owner() const { return _owner; }
    void SetOwner(const QString& owner);

    const StickerView& View() const { return *_view; }
    bool IsLoaded() const { return _loaded; }
    bool IsLoading() const { return _loading; }
    /// The one that every view makes: the game's own folder and budget.
    static StickerAssetLoader DefaultLoader() { return StickerAssetLoader(); }

signals:
    void manifestChanged();
    void foregroundChanged();
    void shownChanged();
    void ownerChanged();
    void loaded(bool success);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    /// In a window, and visible with all its ancestors.
    bool IsActive() const { return isComponentComplete() && window() && isVisible(); }
    void OnActiveChanged();
    static Task<> Load(QPointer<StickerAssetLoaderView> self, StickerManifestDto value, int request);
    /// The visibility test, and whether the view needs the frames that follow.
    void Reconsider();
    bool IsSeen() const;
    /// Works the visibility out again at every frame of its window.
    void FollowFrames();
    void FrameStep(double seconds);
    void Redraw();

    std::unique_ptr<StickerView> _view;
    StickerAssetLoader _loader;
    std::optional<StickerManifestDto> _manifest;
    QString _key;
    QString _owner;
    int _generation = 0;
    bool _loading = false;
    bool _loaded = false;
    bool _wasActive = false;
    bool _foreground = true;
    bool _shown = false;
    QMetaObject::Connection _frameWatch;
    FrameTicker _frames;
};
