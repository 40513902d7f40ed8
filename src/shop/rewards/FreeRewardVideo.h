#pragma once

#include "platform/core/Action.h"
#include "platform/core/Strings.h"
#include "shop/ads/AdZone.h"

class IRewardedAds;

/// The rewarded video in front of a free reward, with its reports and its alerts.
namespace FreeRewardVideo {

inline const QString MustWatchToEndMessage = u"برای دریافت جایزه باید ویدیو را تا انتها تماشا کنید."_s;
inline const QString AdUnavailableMessage =
    u"در حال حاضر ویدیویی برای نمایش موجود نیست. لطفاً کمی بعد دوباره تلاش کنید."_s;

/// Plays it: `grant` once it has been watched to the end, else `end` before the alert that says why. Nothing about
/// the video reaches the server. Either may run after the screen that asked has gone. `unavailableLog` starts the
/// warning that gives the network's reason.
void Play(IRewardedAds& ads, AdZone zone, const QString& rewardType, const QString& unavailableLog, Action<> grant,
          Action<> end);

} // namespace FreeRewardVideo
