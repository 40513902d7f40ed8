#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/core/ScopedInstance.h"

#include <QSet>

#include <memory>
#include <vector>

/// What the second network tells its listeners, each about one placement.
struct AdiveryListener {
    Action<QString> onRewardedAdLoaded;
    Action<QString> onRewardedAdShown;
    Action<QString, bool> onRewardedAdClosed;
    Action<QString, QString> onError;
};

/// The second ad network's library: configured once with the app's id, it keeps one ad for each placement, tells
/// every listener what happens, and prepares the next ad of a placement by itself after each show.
class AdiverySdk final : public ScopedInstance<AdiverySdk> {
public:
    void Configure(const QString& appId) { _appId = appId; }
    /// A listener stays until it is gone.
    void AddListener(std::weak_ptr<AdiveryListener> listener) { _listeners.push_back(std::move(listener)); }

    void PrepareRewardedAd(const QString& placementId);
    bool IsLoaded(const QString& placementId) const { return _loaded.contains(placementId); }
    void Show(const QString& placementId);

    AdNetworkControls& Controls() { return _network.controls; }
    RewardedClip* PlayingClip() const { return _network.PlayingClip(); }

private:
    template <class... Args>
    void Notify(Action<QString, Args...> AdiveryListener::* handler, const QString& placementId, const Args&... args);

    AdNetwork _network{u"adivery"_s};
    QString _appId;
    std::vector<std::weak_ptr<AdiveryListener>> _listeners;
    QSet<QString> _loading;
    QSet<QString> _loaded;
};
