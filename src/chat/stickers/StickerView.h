#pragma once

#include "chat/stickers/StickerAssetLoader.h"
#include "platform/time/Instant.h"

#include <QObject>
#include <QPointer>

/// Plays one validated manifest: a still sticker as one picture, a flipbook as frames cut from its atlases. At most
/// three flipbooks in the whole game animate or load their atlases at once; one that finds no free slot shows its
/// still preview, and is promoted to the animation once a slot is free while it is seen. Every show and clear raises
/// the generation, which makes the loads before it drop what they bring.
class StickerView : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxAnimated = 3;
    static constexpr TimeSpan PromotionPause = 3s;

    /// `changed` runs whenever the picture to draw is another.
    explicit StickerView(Action<> changed);
    ~StickerView() override;

    /// Throws StickerAssetError for a manifest that the loader rejects, leaving the view as it was, and for every
    /// failure of the loader.
    static Task<> ShowAsync(QPointer<StickerView> self, StickerManifestDto value, StickerAssetLoader loader);
    void Clear();

    /// The per-frame step, with the unscaled time since the previous frame.
    void Step(double seconds);
    /// The enable and disable steps.
    void SetActive(bool active);
    /// The game went to the background, or came back.
    void SetPaused(bool paused);
    void SetVisible(bool visible) { _isVisible = visible; }
    /// Something to do at the next frame: a frame to advance, or a slot or promotion to take while seen.
    bool NeedsFrames() const;

    /// What to draw, or null; and the part of it, in the picture's pixels from the top left.
    StickerTexture* Texture() const;
    QRect Source() const;

    bool IsPlaying() const { return _playing; }
    bool IsWaitingForSlot() const { return _waitingForSlot; }
    bool HasPreviewFallback() const { return _previewFallback; }
    bool IsFinished() const { return _animationFinished; }
    bool HoldsSlot() const { return _animationCounted; }
    bool IsVisible() const { return _isVisible; }
    int Frame() const { return _frame; }
    /// Slots taken across the game, by views and by their loads.
    static int ActiveSlots() { return _active; }

private:
    struct FrameCut {
        int atlas;
        QRect rect;
    };

    bool IsFlipbook() const;
    bool TryAcquire();
    void ReleaseAnimationSlot();
    void StopAndWait();
    void RenderFrame() { _changed(); }
    void BuildFrames();
    void ShowStill(StickerTexture* texture);
    void ReleaseRender();
    static Task<> TryPromotePreview(QPointer<StickerView> self);
    static void DisposeAll(QList<StickerTexture*>& textures);
    /// Gives back a load's reservation while it holds one.
    static void GiveBack(bool& reserved);

    static inline int _active = 0;

    Action<> _changed;
    std::optional<StickerManifestDto> _manifest;
    std::optional<StickerAssetLoader> _loader;
    QList<StickerTexture*> _atlas;
    QList<FrameCut> _frames;
    bool _hasStill = false;
    int _generation = 0;
    int _frame = 0;
    double _elapsedMs = 0;
    bool _playing = false;
    bool _animationCounted = false;
    bool _waitingForSlot = false;
    bool _previewFallback = false;
    bool _animationFinished = false;
    bool _promotionLoading = false;
    bool _backgroundPaused = false;
    bool _isVisible = false;
    bool _objectActive = true;
    TimeSpan _nextPromotionAttempt{};
};
