#pragma once

#include "foundation/http/Api.h"
#include "platform/core/Strings.h"
#include "shop/ads/AdZone.h"

class CountdownReload;
class IRewardedAds;
class QObject;

/// The rewarded video in front of a free reward, with its reports and its alerts.
namespace FreeRewardVideo {

inline const QString MustWatchToEndMessage = u"برای دریافت جایزه باید ویدیو را تا انتها تماشا کنید."_s;
inline const QString AdUnavailableMessage =
    u"در حال حاضر ویدیویی برای نمایش موجود نیست. لطفاً کمی بعد دوباره تلاش کنید."_s;

/// Plays it and, once it has been watched to the end, has `grant` ask the server for the reward with the callbacks
/// for its refusals: nothing about the video reaches the server. A video not watched to the end and a refusal call
/// `end` before the alert that says why; a refusal that the reward is not due yet has `recheck` read the status
/// again instead. Those two only while `owner` is there: `grant` runs after it has gone too, as the video has been
/// watched. `unavailableLog` starts the warning that gives the network's reason.
void Play(const QObject* owner, IRewardedAds& ads, AdZone zone, const QString& rewardType,
          const QString& unavailableLog, Action<Action<>, FailureCallback> grant, Action<> end,
          CountdownReload& recheck);

} // namespace FreeRewardVideo
