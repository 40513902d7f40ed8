#pragma once

#include "platform/core/Action.h"
#include "platform/core/Strings.h"
#include "shop/ads/RewardedAdResponses.h"

/// One ad network, as the manager of rewarded ads sees it. Its answers may come before a call returns, or later.
class IRewardedAdProvider {
public:
    virtual ~IRewardedAdProvider() = default;

    /// The network's name in the ad policy.
    virtual QString ProviderName() const = 0;
    /// Whether this build can use the network at all.
    virtual bool IsAvailable() const = 0;
    /// Whether the network loads its next ad by itself after a show.
    virtual bool AutomaticallyReloads() const = 0;

    /// Starts loading an ad for the zone id; `onComplete` comes once.
    virtual void Load(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) = 0;
    /// Whether an ad is loaded and can be shown now.
    virtual bool IsReady(const QString& zoneId) const = 0;
    /// Shows the loaded ad. `onStarted` comes at most once, as it starts playing; `onComplete` once, as it ends.
    virtual void Show(const QString& zoneId, Action<> onStarted, Action<RewardedAdShowResponse> onComplete) = 0;
};

/// A network that reloads by itself after a show.
class IAutomaticallyReloadingRewardedAdProvider : public IRewardedAdProvider {
public:
    /// Reports the end of the reload that the network runs after a show, or loads when none is running.
    virtual void ObserveReload(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) = 0;
};
