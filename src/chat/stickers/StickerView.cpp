/*
 * Loads a manifest's pictures and steps through its frames, while sharing a few animation slots
 * with the other views. A slot is held either by a load, through its local `reserved`, or by a
 * view, through `_animationCounted`; a successful start passes it from the first to the second
 * without touching `_active`. Whoever holds it must give it back exactly once. ShowAsync starts
 * either the animation or the still preview, and Step, SetActive and SetPaused later move the view
 * between playing, waiting and promotion. Loads check the view and its generation after a wait, as
 * both may have changed.
 */
#include "chat/stickers/StickerView.h"

#include "platform/core/Strings.h"
#include "platform/device/Application.h"
#include "platform/time/Clock.h"

namespace {

const QString FlipbookKind = u"flipbook_v1"_s;

} // namespace

StickerView::StickerView(Action<> changed) : _changed(std::move(changed)) {
    if (Application* application = Application::Instance()) {
        // The state is read once here, as the signal tells only of later changes.
        _backgroundPaused = application->IsInBackground();
        connect(application, &Application::backgroundChanged, this, &StickerView::SetPaused);
    }
}

StickerView::~StickerView() {
    // Clear ends with a redraw; emptying the callback first keeps that from reaching an owner that
    // is being destroyed.
    _changed = {};
    Clear();
}

bool StickerView::IsFlipbook() const {
    return _manifest && _manifest->kind == FlipbookKind;
}

void StickerView::DisposeAll(QList<StickerTexture*>& textures) {
    // The list is emptied before the references go, so a second call on it can't release them
    // twice.
    for (StickerTexture* texture : std::exchange(textures, {})) {
        if (texture) {
            texture->Dispose();
        }
    }
}

void StickerView::GiveBack(bool& reserved) {
    if (std::exchange(reserved, false)) {
        _active = std::max(0, _active - 1);
    }
}

Task<> StickerView::ShowAsync(QPointer<StickerView> self, StickerManifestDto value, StickerAssetLoader loader) {
    if (!StickerAssetLoader::Validate(value)) {
        throw StickerAssetError("Invalid sticker manifest");
    }
    // Raised only after validation, so a rejected manifest doesn't cancel a load under way.
    const int request = ++self->_generation;
    self->ReleaseRender();
    self->_manifest = value;
    self->_loader = loader;
    self->_previewFallback = self->_animationFinished = self->_waitingForSlot = false;

    // With two slots taken this flipbook gets the third; with three taken it falls through to its
    // preview.
    const bool animates = value.kind == FlipbookKind && _active < MaxAnimated;
    if (!animates) {
        // A flipbook's preview is first checked here: a manifest may come without one.
        StickerTexture* texture = co_await loader.LoadAsync(value.preview);
        if (!self || self->_generation != request) {
            texture->Dispose();
            co_return;
        }
        self->ShowStill(texture);
        // Set only once the still is there, so Step can't begin a promotion while the preview is
        // loading.
        self->_previewFallback = value.kind == FlipbookKind;
        co_return;
    }

    // Reserved before the first wait. Otherwise two loads could both see the last free slot and
    // take it.
    ++_active;
    bool reserved = true;
    QList<StickerTexture*> loaded;
    try {
        for (const StickerAtlasDto& atlas : *value.atlases) {
            loaded.append(co_await loader.LoadAsync(atlas));
            if (!self || self->_generation != request) {
                DisposeAll(loaded);
                GiveBack(reserved);
                co_return;
            }
        }
        // The references move to the view, and `loaded` is left empty so that the handlers below
        // don't dispose of them again.
        self->_atlas = std::exchange(loaded, {});
        self->BuildFrames();
        self->_frame = 0;
        self->_elapsedMs = 0;
        if (self->_objectActive && self->_isVisible && !self->_backgroundPaused) {
            // The reservation becomes the view's own slot, so the count stays as it is.
            reserved = false;
            self->_animationCounted = self->_playing = true;
        } else {
            self->_waitingForSlot = true;
            GiveBack(reserved);
        }
        // Frame 0 shows also while the view waits for a slot.
        self->RenderFrame();
    } catch (const StickerAssetError&) {
        DisposeAll(loaded);
        GiveBack(reserved);
        // Frames that don't fit fail after the atlases have moved to the view, so they are
        // released here, unless a newer show owns the view by now.
        if (self && self->_generation == request) {
            DisposeAll(self->_atlas);
            self->_frames.clear();
            self->RenderFrame();
        }
        throw;
    } catch (...) {
        // The game quitting unwinds the flow: what it holds goes back all the same.
        DisposeAll(loaded);
        GiveBack(reserved);
        throw;
    }
}

void StickerView::BuildFrames() {
    // Collected aside, so that a bad frame leaves `_frames` untouched. One cut is added per
    // manifest frame, in order, which lets Step use the same index for both lists.
    QList<FrameCut> frames;
    for (const StickerFrameDto& frame : *_manifest->frames) {
        // Cut from the picture as decoded, whatever the manifest or the file's header said of its size.
        const std::optional<QRect> rect = StickerAssetLoader::FrameRect(frame, _atlas.value(frame.atlas)->Size());
        if (!rect) {
            throw StickerAssetError("Sticker frame outside its atlas");
        }
        frames.append({frame.atlas, *rect});
    }
    _frames = std::move(frames);
}

void StickerView::ShowStill(StickerTexture* texture) {
    // Takes over the caller's reference; the list must hold none at this point, as its former
    // content isn't disposed of.
    _atlas = {texture};
    _hasStill = true;
    RenderFrame();
}

bool StickerView::TryAcquire() {
    if (_active >= std::max(0, MaxAnimated)) {
        return false;
    }
    // The frame and its elapsed time are kept, so playback goes on where it stopped.
    _waitingForSlot = false;
    _animationCounted = _playing = true;
    ++_active;
    return true;
}

void StickerView::ReleaseAnimationSlot() {
    if (std::exchange(_animationCounted, false)) {
        _active = std::max(0, _active - 1);
    }
}

void StickerView::StopAndWait() {
    _playing = false;
    // A flipbook that has finished keeps its last frame and asks for no further slot.
    _waitingForSlot = !_frames.isEmpty() && !_animationFinished;
    ReleaseAnimationSlot();
}

void StickerView::ReleaseRender() {
    _playing = false;
    _hasStill = false;
    _frames.clear();
    DisposeAll(_atlas);
    ReleaseAnimationSlot();
    // Comes last, so that the redraw finds neither a still nor frames and the box empties.
    RenderFrame();
}

void StickerView::Clear() {
    ++_generation;
    _manifest.reset();
    _previewFallback = _animationFinished = _waitingForSlot = false;
    ReleaseRender();
}

bool StickerView::NeedsFrames() const {
    if (!_objectActive || _backgroundPaused) {
        return false;
    }
    // `_playing` counts even when unseen, because Step has to run once more to give the slot back.
    return _playing || (_isVisible && (_waitingForSlot || (_previewFallback && !_animationFinished)));
}

void StickerView::Step(double seconds) {
    if (!_objectActive || _backgroundPaused) {
        return;
    }
    if (!_isVisible) {
        if (_animationCounted) {
            StopAndWait();
        }
        return;
    }
    if (_playing) {
        _elapsedMs += seconds * 1000;
        const int duration = _manifest->frames->at(_frame).durationMs;
        if (_elapsedMs < duration) {
            return;
        }
        // The excess is carried over: at 90 of 100 ms, a step of 20 ms shows the next frame with
        // 10 ms already spent. A step advances by one frame at most, so a long gap is caught up
        // over the following steps.
        _elapsedMs -= duration;
        if (++_frame >= _frames.size()) {
            if (_manifest->loop) {
                _frame = 0;
            } else {
                _playing = false;
                _frame = int(_frames.size()) - 1;
                _animationFinished = true;
                ReleaseAnimationSlot();
            }
        }
        RenderFrame();
    } else if (_previewFallback && !_animationFinished) {
        Start(TryPromotePreview(this));
    } else if (_waitingForSlot) {
        TryAcquire();
    }
}

void StickerView::SetActive(bool active) {
    _objectActive = active;
    if (!active) {
        StopAndWait();
    } else if (!_frames.isEmpty() && !_animationFinished) {
        // An unseen view doesn't take a slot; it waits until Step finds it visible.
        if (!_isVisible || !TryAcquire()) {
            _waitingForSlot = true;
        }
    } else if (_previewFallback) {
        Start(TryPromotePreview(this));
    }
}

void StickerView::SetPaused(bool paused) {
    _backgroundPaused = paused;
    if (paused) {
        StopAndWait();
        return;
    }
    // A view on its preview has no frames, so it takes no slot here and goes on to the promotion.
    const bool resumed = _isVisible && !_animationFinished && !_frames.isEmpty() && TryAcquire();
    if (!resumed && _previewFallback) {
        Start(TryPromotePreview(this));
    }
}

Task<> StickerView::TryPromotePreview(QPointer<StickerView> self) {
    // Step calls this at frame after frame, so these tests must stay cheap and keep a second
    // promotion from starting beside the first.
    if (!self->_previewFallback || self->_promotionLoading || !self->_isVisible || self->_backgroundPaused ||
        _active >= MaxAnimated || Clock::Monotonic() < self->_nextPromotionAttempt) {
        co_return;
    }
    self->_promotionLoading = true;
    // Not raised, only remembered: a promotion gives way to any show or clear that comes during
    // its loads.
    const int request = self->_generation;
    // Copies, as a clear or the view's end during a wait would take the originals away.
    const StickerManifestDto manifest = *self->_manifest;
    const StickerAssetLoader loader = *self->_loader;
    ++_active;
    bool reserved = true;
    QList<StickerTexture*> loaded;
    const auto stale = [&] {
        return !self || self->_generation != request || !self->_isVisible || self->_backgroundPaused;
    };
    try {
        for (const StickerAtlasDto& atlas : *manifest.atlases) {
            loaded.append(co_await loader.LoadAsync(atlas));
            if (stale()) {
                break;
            }
        }
        // Also catches the break above. Being hidden or paused isn't a failure: the preview stays,
        // and no pause is set before the next try.
        if (stale()) {
            DisposeAll(loaded);
            GiveBack(reserved);
        } else {
            // BuildFrames reads `_atlas`, so the atlases go in first while `kept` holds the still.
            // If a frame doesn't fit, the two are swapped back: the still remains, and the outer
            // handler releases the atlases.
            QList<StickerTexture*> kept = std::exchange(self->_atlas, std::exchange(loaded, {}));
            self->_hasStill = false;
            try {
                self->BuildFrames();
            } catch (const StickerAssetError&) {
                loaded = std::exchange(self->_atlas, kept);
                self->_hasStill = true;
                throw;
            }
            DisposeAll(kept);
            self->_frame = 0;
            self->_elapsedMs = 0;
            reserved = false;
            self->_animationCounted = self->_playing = true;
            self->_previewFallback = false;
            self->RenderFrame();
        }
    } catch (const StickerAssetError&) {
        DisposeAll(loaded);
        GiveBack(reserved);
        if (self) {
            // Step would otherwise try again at the next frame; a failure at 10 s puts the next
            // try off to 13 s.
            self->_nextPromotionAttempt = Clock::Monotonic() + PromotionPause;
        }
    } catch (...) {
        DisposeAll(loaded);
        GiveBack(reserved);
        if (self) {
            self->_promotionLoading = false;
        }
        throw;
    }
    if (self) {
        self->_promotionLoading = false;
    }
}

StickerTexture* StickerView::Texture() const {
    if (_hasStill) {
        return _atlas.value(0);
    }
    return _frames.isEmpty() ? nullptr : _atlas.value(_frames.at(_frame).atlas);
}

QRect StickerView::Source() const {
    if (_hasStill) {
        StickerTexture* still = _atlas.value(0);
        return still ? QRect({}, still->Size()) : QRect();
    }
    return _frames.isEmpty() ? QRect() : _frames.at(_frame).rect;
}
