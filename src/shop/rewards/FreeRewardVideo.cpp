/*
 * Runs the video and sorts its outcomes into three callbacks: watched, unavailable, or left early.
 * The first hands over to `grant`; the others log or report, call `end` and show an alert.
 */
#include "shop/rewards/FreeRewardVideo.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/time/CountdownReload.h"
#include "shop/ads/IRewardedAds.h"
#include "ui/popups/AlertPopup.h"

void FreeRewardVideo::Play(const QObject* owner, IRewardedAds& ads, AdZone zone, const QString& rewardType,
                           const QString& unavailableLog, Action<Action<>, FailureCallback> grant, Action<> end,
                           CountdownReload& recheck) {
    // One guarded copy serves the three outcomes, so callers may capture a plain `this` in `end`.
    const Action<> ended = WhileAlive(owner, std::move(end));
    Analytics::Track(AnalyticsEvents::FreeRewardOpen(rewardType));
    ads.ShowRewarded(
        zone,
        [rewardType, grant, ended, notReady = WhileAlive(owner, [&recheck] { recheck.RanOut(); })] {
            Analytics::Track(AnalyticsEvents::FreeRewardEarned(rewardType));
            grant(notReady, [ended](const ApiFailure& failure) {
                ended();
                AlertPopup::Show(failure.message);
            });
        },
        [unavailableLog, ended](const QString& message) {
            Log::Warning(unavailableLog + message);
            ended();
            AlertPopup::Show(AdUnavailableMessage);
        },
        [rewardType, ended] {
            Analytics::Track(AnalyticsEvents::FreeRewardDismissed(rewardType));
            ended();
            AlertPopup::Show(MustWatchToEndMessage);
        });
}
