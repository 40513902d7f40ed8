#pragma once

#include "shop/ads/AdZone.h"

#include <QString>

#include <functional>

/// Shows one rewarded video. Each call ends with exactly one of its callbacks, possibly before it returns; a missing
/// one is passed over.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual void ShowRewarded(AdZone zone, std::function<void()> onRewarded,
                              std::function<void(const QString& message)> onUnavailable,
                              std::function<void()> onDismissed) = 0;
};
