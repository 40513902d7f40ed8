#include "shop/rewards/FreeRewardVideo.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsEvents.h"
#include "platform/core/Log.h"
#include "shop/ads/IRewardedAds.h"
#include "ui/popups/AlertPopup.h"

void FreeRewardVideo::Play(IRewardedAds& ads, AdZone zone, const QString& rewardType, const QString& unavailableLog,
                           Action<> grant, Action<> end) {
    Analytics::Track(AnalyticsEvents::FreeRewardOpen(rewardType));
    ads.ShowRewarded(
        zone,
        [rewardType, grant] {
            Analytics::Track(AnalyticsEvents::FreeRewardEarned(rewardType));
            grant();
        },
        [unavailableLog, end](const QString& message) {
            Log::Warning(unavailableLog + message);
            end();
            AlertPopup::Show(AdUnavailableMessage);
        },
        [rewardType, end] {
            Analytics::Track(AnalyticsEvents::FreeRewardDismissed(rewardType));
            end();
            AlertPopup::Show(MustWatchToEndMessage);
        });
}
