/*
 * Gets one ad id per zone from TapsellSdk and spends it on a single show. Load stores the id,
 * IsReady looks for it and Show takes it out, so a further show needs a further load. Callbacks
 * and exceptions can both answer a request, so Load and Show each wrap `onComplete` to pass on the
 * first answer alone.
 */
#include "shop/ads/TapsellRewardedAdProvider.h"

#include "platform/ads/TapsellSdk.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"

namespace {

QString MessageOf(const std::exception& exception) {
    Log::Exception(exception);
    return QString::fromUtf8(exception.what());
}

QString NameOf(TapsellCompletionState state) {
    return state == TapsellCompletionState::Completed ? u"Completed"_s : u"Skipped"_s;
}

} // namespace

void TapsellRewardedAdProvider::Load(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) {
    const Action<RewardedAdLoadResponse> complete = FirstCallOnly(std::move(onComplete));
    if (zoneId.isEmpty()) {
        complete(RewardedAdLoadResponse::Failed(u"Empty Tapsell zone id."_s));
        return;
    }
    // An ad still held for the zone is reported at once, without asking for another that would
    // replace it.
    if (_loadedAdIds.contains(zoneId)) {
        complete(RewardedAdLoadResponse::Loaded());
        return;
    }
    try {
        TapsellSdk::Instance()->RequestRewardedAd(
            zoneId,
            WhileAlive(this,
                       [this, zoneId, complete](const QString& adId) {
                           // A blank id must not be stored, because IsReady tests only that the
                           // zone has an entry.
                           if (adId.trimmed().isEmpty()) {
                               complete(RewardedAdLoadResponse::Failed(u"Empty Tapsell ad id."_s));
                               return;
                           }
                           // Stored before the answer, so that a callback which calls Show at once
                           // finds the ad.
                           _loadedAdIds.insert(zoneId, adId);
                           complete(RewardedAdLoadResponse::Loaded());
                       }),
            WhileAlive(this, [complete](const QString& error) { complete(RewardedAdLoadResponse::Failed(error)); }));
    } catch (const std::exception& exception) {
        complete(RewardedAdLoadResponse::Failed(MessageOf(exception)));
    }
}

bool TapsellRewardedAdProvider::IsReady(const QString& zoneId) const {
    return !zoneId.isEmpty() && _loadedAdIds.contains(zoneId);
}

void TapsellRewardedAdProvider::Show(const QString& zoneId, Action<> onStarted,
                                     Action<RewardedAdShowResponse> onComplete) {
    if (!IsReady(zoneId)) {
        onComplete(RewardedAdShowResponse::Failed(u"No loaded Tapsell ad for zone."_s));
        return;
    }
    // Taken out before the attempt, so a show that fails uses up the id as well.
    const QString adId = _loadedAdIds.take(zoneId);
    // Shared by the callbacks below, which may run after Show has returned.
    const auto hasResult = std::make_shared<bool>(false);
    const Action<RewardedAdShowResponse> complete = [hasResult, onComplete](const RewardedAdShowResponse& response) {
        // The flag is set before `onComplete` runs, so an event raised from within it is dropped.
        if (!std::exchange(*hasResult, true)) {
            onComplete(response);
        }
    };
    const TapsellShowListener listener{
        .onOpened = FirstCallOnly([hasResult, onStarted] {
            // An opened event that comes after the result is ignored, so `onStarted` can't follow
            // `onComplete`.
            if (!*hasResult) {
                Log::Info(u"[Tapsell Provider] On Impression"_s);
                onStarted();
            }
        }),
        .onClicked = [] { Log::Info(u"[Tapsell Provider] On Clicked"_s); },
        .onClosed =
            [complete](TapsellCompletionState state) {
                // The state at closing decides the reward; the onRewarded event is only logged.
                complete(state == TapsellCompletionState::Completed ? RewardedAdShowResponse::Rewarded()
                                                                    : RewardedAdShowResponse::Dismissed());
                Log::Info(u"[Tapsell Provider] On Closed %1"_s.arg(NameOf(state)));
            },
        .onError =
            [complete](const QString& error) {
                complete(RewardedAdShowResponse::Failed(error));
                Log::Info(u"[Tapsell Provider] On Failed "_s + error);
            },
        .onRewarded = [] { Log::Info(u"[Tapsell Provider] On Rewarded"_s); },
    };
    try {
        TapsellSdk::Instance()->ShowAd(adId, listener);
    } catch (const std::exception& exception) {
        // If an event has already given the result, this failure is logged by MessageOf but not
        // passed on.
        complete(RewardedAdShowResponse::Failed(MessageOf(exception)));
    }
}
