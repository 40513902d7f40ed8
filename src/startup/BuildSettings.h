#pragma once

#include "foundation/analytics/AnalyticsConfig.h"
#include "foundation/config/PackageId.h"
#include "platform/core/Strings.h"
#include "shop/ads/AdConfig.h"
#include "shop/purchases/IapConfig.h"

/// Everything that is set for each build. The command line can replace the two addresses.
struct BuildSettings {
    QString apiBaseUrl = u"http://127.0.0.1:8080"_s;
    QString imageBaseUrl = u"http://127.0.0.1:8080"_s;
    QString updateStoreUrl = u"bazaar://details?id="_s + PackageId;

    /// Raise it with every release: the server's update rules compare against it.
    int versionCode = 2;
    /// Stands in when the platform reports no version code.
    int editorVersionCode = 2;

    /// On the desktop these services are stand-ins that write to a file in the data folder, and any key will do.
    AnalyticsConfig analyticsConfig{
        .enableGameAnalytics = true, .enableMetrix = true, .enableAppMetrica = true, .appMetricaApiKey = u"desktop"_s};

    /// The app's id with the messaging services. The desktop's client takes any.
    QString messagingAppId = u"1:desktop:kickvale"_s;

    /// The desktop's store stand-in takes the key that it was given.
    IapConfig iapConfig{.myketPublicKey = u"desktop-store-key"_s};

    /// The desktop's ad networks serve any id that they are given.
    AdConfig adConfig{
        .adiveryAppId = u"desktop-adivery-app"_s,
        .rewardedZones = {{.zone = AdZone::DailyReward,
                           .providers = {{AdProviderKind::Tapsell, u"desktop-daily-reward"_s},
                                         {AdProviderKind::Adivery, u"desktop-daily-reward-placement"_s}}},
                          {.zone = AdZone::LuckyWheel,
                           .providers = {{AdProviderKind::Tapsell, u"desktop-lucky-wheel"_s},
                                         {AdProviderKind::Adivery, u"desktop-lucky-wheel-placement"_s}}}}};
};
