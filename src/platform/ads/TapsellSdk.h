#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/core/ScopedInstance.h"

#include <QSet>

enum class TapsellCompletionState { Completed, Skipped };

/// What a shown ad tells, in the order it may come: opened, clicked, rewarded, then closed or failed.
struct TapsellShowListener {
    Action<> onOpened;
    Action<> onClicked;
    Action<TapsellCompletionState> onClosed;
    Action<QString> onError;
    Action<> onRewarded;
};

/// The first ad network's library: each request for a zone brings one ad id, and each ad is shown once.
class TapsellSdk final : public ScopedInstance<TapsellSdk> {
public:
    void RequestRewardedAd(const QString& zoneId, Action<QString> onAdAvailable, Action<QString> onError);
    void ShowAd(const QString& adId, TapsellShowListener listener);

    AdNetworkControls& Controls() { return _network.controls; }
    RewardedClip* PlayingClip() const { return _network.PlayingClip(); }

private:
    AdNetwork _network{u"tapsell"_s};
    QSet<QString> _ads;
    int _lastAd = 0;
};
