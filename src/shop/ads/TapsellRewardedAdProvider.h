#pragma once

#include "shop/ads/IRewardedAdProvider.h"

#include <QHash>
#include <QObject>

/// The first network: each load asks its library for one ad id per zone, and each ad is shown once.
class TapsellRewardedAdProvider final : public QObject, public IRewardedAdProvider {
public:
    QString ProviderName() const override { return u"tapsell"_s; }
    bool IsAvailable() const override { return true; }
    bool AutomaticallyReloads() const override { return false; }

    void Load(const QString& zoneId, Action<RewardedAdLoadResponse> onComplete) override;
    bool IsReady(const QString& zoneId) const override;
    void Show(const QString& zoneId, Action<> onStarted, Action<RewardedAdShowResponse> onComplete) override;

private:
    /// By zone id, the ad that the library gave for it.
    QHash<QString, QString> _loadedAdIds;
};
