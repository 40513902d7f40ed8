#pragma once

#include "shop/ads/IRewardedAdProvider.h"

#include <QObject>

#include <map>
#include <memory>

struct AdiveryListener;

/// The second network: configured with the app's id on the first load, it keeps one ad for each placement, hears of
/// everything through one listener, and loads the next ad by itself after a show.
class AdiveryRewardedAdProvider final : public QObject, public IAutomaticallyReloadingRewardedAdProvider {
public:
    /// What waits on one placement. Each callback is taken out before it is called, so it comes at most once.
    struct Placement {
        Action<RewardedAdLoadResponse> OnLoadComplete;
        Action<RewardedAdShowResponse> OnShowComplete;
        Action<> OnStarted;
        /// The current ad has been displayed.
        bool ShowDisplayed = false;
    };

    explicit AdiveryRewardedAdProvider(QString appId);

    QString ProviderName() const override { return u"adivery"_s; }
    bool IsAvailable() const override { return !_appId.trimmed().isEmpty(); }
    bool AutomaticallyReloads() const override { return true; }

    void Load(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) override;
    void ObserveReload(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) override;
    bool IsReady(const QString& zoneId) const override;
    void Show(const QString& zoneId, Action<> onStarted, Action<RewardedAdShowResponse> onComplete) override;

private:
    void Configure();
    void CompleteLoad(const QString& placementId, const RewardedAdLoadResponse& response);
    void CompleteShow(const QString& placementId, const RewardedAdShowResponse& response);

    void OnLoaded(const QString& placementId);
    void OnShown(const QString& placementId);
    void OnClosed(const QString& placementId, bool isRewarded);
    void OnError(const QString& placementId, const QString& reason);

    std::map<QString, Placement> _placements;
    std::shared_ptr<AdiveryListener> _listener;
    bool _configured = false;
    QString _appId;
};
