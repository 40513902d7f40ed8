/*
 * Takes each placement from loading to loaded to shown, and tells the listeners of every outcome.
 * Two sets hold the state: a load moves the placement from one to the other, and showing takes it
 * out. The end of a clip, good or bad, prepares the placement again.
 */
#include "platform/ads/AdiverySdk.h"

template <class... Args>
void AdiverySdk::Notify(Action<QString, Args...> AdiveryListener::* handler, const QString& placementId,
                        const Args&... args) {
    std::erase_if(_listeners, [](const auto& listener) { return listener.expired(); });
    const auto listeners = _listeners; // A listener may add another.
    for (const std::weak_ptr<AdiveryListener>& weak : listeners) {
        // The locked pointer keeps the listener alive throughout its call.
        if (const std::shared_ptr<AdiveryListener> listener = weak.lock()) {
            ((*listener).*handler)(placementId, args...);
        }
    }
}

void AdiverySdk::PrepareRewardedAd(const QString& placementId) {
    if (_appId.trimmed().isEmpty()) {
        Notify(&AdiveryListener::onError, placementId, u"Adivery is not configured"_s);
        return;
    }
    if (_loaded.contains(placementId)) {
        Notify(&AdiveryListener::onRewardedAdLoaded, placementId);
        return;
    }
    // No second load and no notice: the one under way will tell all listeners when it ends.
    if (_loading.contains(placementId)) {
        return;
    }
    _loading.insert(placementId);
    _network.Load([this, placementId](const QString& failure) {
        // Cleared before any notice, so a listener that retries from onError starts a new load.
        _loading.remove(placementId);
        if (!failure.isEmpty()) {
            Notify(&AdiveryListener::onError, placementId, failure);
            return;
        }
        _loaded.insert(placementId);
        Notify(&AdiveryListener::onRewardedAdLoaded, placementId);
    });
}

void AdiverySdk::Show(const QString& placementId) {
    // A clip of any placement blocks this one, as the network plays one at a time.
    if (!_loaded.contains(placementId) || _network.PlayingClip()) {
        Notify(&AdiveryListener::onError, placementId, u"Ad is not ready"_s);
        return;
    }
    _loaded.remove(placementId);
    _network.Play({
        .onStarted = [this, placementId] { Notify(&AdiveryListener::onRewardedAdShown, placementId); },
        .onEnded =
            [this, placementId](bool completed) {
                Notify(&AdiveryListener::onRewardedAdClosed, placementId, completed);
                // Comes after the closing notice, because a load time of zero answers within this
                // call. If the network repeats itself, the second call finds the placement loading
                // or loaded and starts no other load.
                PrepareRewardedAd(placementId);
            },
        // A video that breaks off closes without a reward.
        .onFailed =
            [this, placementId](const QString& failure) {
                Notify(&AdiveryListener::onError, placementId, failure);
                Notify(&AdiveryListener::onRewardedAdClosed, placementId, false);
                PrepareRewardedAd(placementId);
            },
    });
}
