#pragma once

#include "foundation/analytics/AnalyticsEvent.h"

/// Translates the game's events into the calls of one outside service.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual QString ProviderName() const = 0;
    virtual bool IsEnabled() const = 0;

    /// Called whether enabled or not, and perhaps more than once.
    virtual void Initialize() = 0;
    virtual void Track(const AnalyticsEvent& analyticsEvent) = 0;
};
