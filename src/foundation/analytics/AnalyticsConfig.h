/*
 * Holds on/off switches for outside services, with the ids that some need; only the three Firebase
 * switches start on.
 */
#pragma once

#include "platform/core/Strings.h"

/// Which outside services a build reports to.
struct AnalyticsConfig {
    bool enableGameAnalytics = false;
    bool enableMetrix = false;
    bool enableAppMetrica = false;
    QString appMetricaApiKey;
    QString metrixIosAppId;
    QString metrixStore = u"cafebazaar"_s;
    bool enableFirebaseAnalytics = true;
    bool enableFirebaseCrashlytics = true;
    bool enableFirebaseMessaging = true;
};
