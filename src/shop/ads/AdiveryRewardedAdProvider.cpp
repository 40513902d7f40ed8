/*
 * Ties load and show requests to the events that AdiverySdk sends to one listener, matching them
 * by placement id. Load and Show leave their callbacks in the Placement entry, and the event
 * handlers take them out again through CompleteLoad and CompleteShow. ShowDisplayed settles what
 * an error means: before the ad is displayed it ends the waiting show, afterwards it belongs to a
 * load.
 */
#include "shop/ads/AdiveryRewardedAdProvider.h"

#include "platform/ads/AdiverySdk.h"
#include "platform/core/Log.h"

namespace {

QString MessageOf(const std::exception& exception) {
    Log::Exception(exception);
    return QString::fromUtf8(exception.what());
}

} // namespace

AdiveryRewardedAdProvider::AdiveryRewardedAdProvider(QString appId) : _appId(std::move(appId)) {}

void AdiveryRewardedAdProvider::Configure() {
    // Later loads pass straight through here. The flag is set last, so when a step below throws,
    // the next Load tries the whole setup again.
    if (_configured) {
        return;
    }
    AdiverySdk::Instance()->Configure(_appId);
    _listener = std::make_shared<AdiveryListener>(AdiveryListener{
        .onRewardedAdLoaded = [this](const QString& id) { OnLoaded(id); },
        .onRewardedAdShown = [this](const QString& id) { OnShown(id); },
        .onRewardedAdClosed = [this](const QString& id, bool isRewarded) { OnClosed(id, isRewarded); },
        .onError = [this](const QString& id, const QString& reason) { OnError(id, reason); },
    });
    AdiverySdk::Instance()->AddListener(_listener);
    _configured = true;
}

void AdiveryRewardedAdProvider::Load(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) {
    if (zoneId.isEmpty()) {
        onComplete(RewardedAdLoadResponse::Failed(u"Empty Adivery placement id."_s));
        return;
    }
    if (_appId.trimmed().isEmpty()) {
        onComplete(RewardedAdLoadResponse::Failed(u"Adivery app id not configured."_s));
        return;
    }
    try {
        Configure();
        if (AdiverySdk::Instance()->IsLoaded(zoneId)) {
            onComplete(RewardedAdLoadResponse::Loaded());
            return;
        }
        // Stored before the request, so that an event raised inside PrepareRewardedAd finds it. It
        // is copied and not moved, because the catch block may still need `onComplete`.
        _placements[zoneId].OnLoadComplete = onComplete;
        AdiverySdk::Instance()->PrepareRewardedAd(zoneId);
    } catch (const std::exception& exception) {
        const RewardedAdLoadResponse failure = RewardedAdLoadResponse::Failed(MessageOf(exception));
        // A callback already in the entry goes through CompleteLoad, which takes it out, so a late
        // event can't call it again. With no entry, as when Configure throws, it is called
        // directly.
        if (_placements.contains(zoneId)) {
            CompleteLoad(zoneId, failure);
        } else {
            onComplete(failure);
        }
    }
}

void AdiveryRewardedAdProvider::ObserveReload(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) {
    if (IsReady(zoneId)) {
        onComplete(RewardedAdLoadResponse::Loaded());
    } else if (const auto placement = _placements.find(zoneId);
               placement != _placements.end() && placement->second.ShowDisplayed) {
        placement->second.OnLoadComplete = std::move(onComplete);
    } else {
        Load(zoneId, std::move(onComplete));
    }
}

bool AdiveryRewardedAdProvider::IsReady(const QString& zoneId) const {
    return !zoneId.isEmpty() && _configured && AdiverySdk::Instance()->IsLoaded(zoneId);
}

void AdiveryRewardedAdProvider::Show(const QString& zoneId, Action<> onStarted,
                                     Action<RewardedAdShowResponse> onComplete) {
    if (!IsReady(zoneId)) {
        onComplete(RewardedAdShowResponse::Failed(u"No loaded Adivery ad for placement."_s));
        return;
    }
    // The entry is filled before the library is called, so events raised inside its Show find
    // their callbacks. ShowDisplayed must go back to false, or OnShown would take this ad for one
    // already reported and `onStarted` would not come.
    Placement& placement = _placements[zoneId];
    placement.OnShowComplete = std::move(onComplete);
    placement.OnStarted = std::move(onStarted);
    placement.ShowDisplayed = false;
    try {
        AdiverySdk::Instance()->Show(zoneId);
    } catch (const std::exception& exception) {
        CompleteShow(zoneId, RewardedAdShowResponse::Failed(MessageOf(exception)));
    }
}

void AdiveryRewardedAdProvider::CompleteLoad(const QString& placementId, const RewardedAdLoadResponse& response) {
    if (const auto placement = _placements.find(placementId); placement != _placements.end()) {
        // Emptying the slot before the call lets the callback start another load for this
        // placement without its new callback being wiped.
        std::exchange(placement->second.OnLoadComplete, {})(response);
    }
}

void AdiveryRewardedAdProvider::CompleteShow(const QString& placementId, const RewardedAdShowResponse& response) {
    if (const auto placement = _placements.find(placementId); placement != _placements.end()) {
        // A show that has ended must not report a start any more.
        placement->second.OnStarted = {};
        std::exchange(placement->second.OnShowComplete, {})(response);
    }
}

void AdiveryRewardedAdProvider::OnLoaded(const QString& placementId) {
    Log::Info(u"[Adivery Provider] On Loaded ("_s + placementId + u')');
    CompleteLoad(placementId, RewardedAdLoadResponse::Loaded());
}

void AdiveryRewardedAdProvider::OnShown(const QString& placementId) {
    Log::Info(u"[Adivery Provider] On Shown ("_s + placementId + u')');
    const auto placement = _placements.find(placementId);
    // Passes over a shown event that is repeated or that comes when no show is waiting.
    if (placement != _placements.end() && placement->second.OnShowComplete && !placement->second.ShowDisplayed) {
        placement->second.ShowDisplayed = true;
        std::exchange(placement->second.OnStarted, {})();
    }
}

void AdiveryRewardedAdProvider::OnClosed(const QString& placementId, bool isRewarded) {
    Log::Info(u"[Adivery Provider] On Closed (%1) rewarded=%2"_s.arg(placementId, isRewarded ? u"True"_s : u"False"_s));
    CompleteShow(placementId, isRewarded ? RewardedAdShowResponse::Rewarded() : RewardedAdShowResponse::Dismissed());
}

void AdiveryRewardedAdProvider::OnError(const QString& placementId, const QString& reason) {
    Log::Info(u"[Adivery Provider] On Error ("_s + placementId + u"): "_s + reason);
    const auto placement = _placements.find(placementId);
    if (placement == _placements.end()) {
        return;
    }
    // Loads and shows share this one error event. Once the ad is displayed, the error is put down
    // to the reload, so the show keeps waiting for OnClosed to give its result.
    if (!placement->second.OnShowComplete || placement->second.ShowDisplayed) {
        CompleteLoad(placementId, RewardedAdLoadResponse::Failed(reason));
    } else {
        CompleteShow(placementId, RewardedAdShowResponse::Failed(reason));
    }
}
