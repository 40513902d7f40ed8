/*
 * Supplies sticker rows with their manifests, from a bounded cache or by fetching them. When
 * BindSticker misses the cache it may start LoadManifest, which stores the answer and renders
 * again, so the row finds it on the next pass. The keys in _loadingAssets and _failedAssets keep
 * repeated renders from starting the same fetch again.
 */
#include "chat/stickers/StickerAssetLoader.h"
#include "chat/window/SocialPopup.h"
#include "platform/core/Strings.h"

namespace {

QString ManifestFailure(const QString& key) {
    return u"manifest:"_s + key;
}

} // namespace

void SocialPopup::BindSticker(SocialMessageItem& view, const MessageDto& message) {
    const int version = message.assetVersion.value_or(0);
    if (version < 1) {
        return;
    }
    const QString id = message.stickerId.value_or(QString());
    const QString key = SocialApiClient::StickerAssetCacheKey(id, version);
    if (const auto cached = _manifests.constFind(key); cached != _manifests.cend()) {
        view.ApplySticker(*cached);
    } else if (!_failedAssets.contains(key) && _loadingAssets.size() < ManifestFetches &&
               !_loadingAssets.contains(key)) {
        // The row waits for a later render while as many fetches run as are allowed.
        _loadingAssets.insert(key);
        Start(LoadManifest(this, id, version, key));
    }
}

Task<> SocialPopup::LoadManifest(QPointer<SocialPopup> self, QString id, int version, QString key) {
    try {
        const StickerManifestDto manifest = co_await self->_api->GetStickerAssetAsync(id, version);
        if (!StickerAssetLoader::Validate(manifest)) {
            // Sends an invalid manifest down the same path as a failed request; the catch below
            // takes both.
            throw std::logic_error("");
        }
        // Kept whatever the page is now: the manifest of a version doesn't change.
        if (self) {
            self->CacheManifest(id, version, manifest);
            self->EndFailureOf(ManifestFailure(key));
        }
    } catch (const std::exception&) {
        if (self) {
            // At the limit the oldest failure is forgotten, so a later render may fetch that
            // manifest again.
            if (self->_failedAssets.size() >= FailedManifests) {
                self->_failedAssets.removeFirst();
            }
            self->_failedAssets.append(key);
            if (self->Alive()) {
                // Its words go once a fetch of the same manifest succeeds.
                self->Failure(
                    std::current_exception(),
                    [self, key] {
                        self->_failedAssets.removeAll(key);
                        self->RenderMessages(false);
                    },
                    ManifestFailure(key));
            }
        }
    }
    // The slot is freed before the render, so that this render can start a fetch for a row that
    // was waiting.
    if (self) {
        self->_loadingAssets.remove(key);
        if (self->Alive() && self->_page == Pages::Chat) {
            self->RenderMessages(false);
        }
    }
}

void SocialPopup::CacheManifest(const QString& id, int version, const std::optional<StickerManifestDto>& manifest) {
    if (version < 1 || !manifest) {
        return;
    }
    const QString key = SocialApiClient::StickerAssetCacheKey(id, version);
    // A key enters the order once, so storing it again neither moves it nor lists it twice. With a
    // limit of 2, storing A, B, A and then C removes A.
    if (!_manifests.contains(key)) {
        _manifestOrder.append(key);
    }
    _manifests.insert(key, *manifest);
    while (_manifests.size() > CachedManifests && !_manifestOrder.isEmpty()) {
        _manifests.remove(_manifestOrder.takeFirst());
    }
}
