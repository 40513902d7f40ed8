#pragma once

#include "foundation/analytics/AnalyticsConfig.h"
#include "foundation/services/ConfigurationManager.h"

struct FoundationSettings {
    QString apiBaseUrl;
    QString imageBaseUrl;
    AnalyticsConfig analyticsConfig;
    /// Handed to the services that they name as they are built.
    ConfigsContainer configs;
};

/// Registers the services of this folder, each after those that it looks up while it is being built.
void RegisterFoundation(const FoundationSettings& settings);
