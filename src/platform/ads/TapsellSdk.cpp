/*
 * Hands out ad ids on request and plays each id at most once, turning the clip's events into the
 * show listener's.
 */
#include "platform/ads/TapsellSdk.h"

void TapsellSdk::RequestRewardedAd(const QString& zoneId, Action<QString> onAdAvailable, Action<QString> onError) {
    if (zoneId.isEmpty()) {
        onError(u"Invalid zone id"_s);
        return;
    }
    _network.Load([this, zoneId, onAdAvailable, onError](const QString& failure) {
        if (!failure.isEmpty()) {
            onError(failure);
            return;
        }
        // The counter runs across zones: a first ad for zone "a" is "a-1", and the next, for zone
        // "b", is "b-2".
        const QString adId = u"%1-%2"_s.arg(zoneId).arg(++_lastAd);
        _ads.insert(adId);
        onAdAvailable(adId);
    });
}

void TapsellSdk::ShowAd(const QString& adId, TapsellShowListener listener) {
    // Removing the id both checks it and spends it, so showing it again ends in onError.
    if (!_ads.remove(adId)) {
        listener.onError(u"Ad is not available or was shown already"_s);
        return;
    }
    const bool isPlaying = _network.Play({
        .onStarted = listener.onOpened,
        .onClicked = listener.onClicked,
        .onEnded =
            [listener](bool completed) {
                if (completed) {
                    // The reward comes before the closing, so a listener knows of it by then.
                    listener.onRewarded();
                }
                listener.onClosed(completed ? TapsellCompletionState::Completed : TapsellCompletionState::Skipped);
            },
        .onFailed = listener.onError,
    });
    if (!isPlaying) {
        listener.onError(u"Another ad is showing"_s);
    }
}
