#pragma once

#include "foundation/analytics/AnalyticsConfig.h"
#include "foundation/analytics/IAnalyticsProvider.h"
#include "foundation/services/ServiceLocator.h"

class IFirebaseService;

/// Hands each event to every enabled provider. Senders reach it through Analytics::Track.
class AnalyticsService final : public IService {
public:
    explicit AnalyticsService(const AnalyticsConfig& config = {}, IFirebaseService* firebase = nullptr);

    void RegisterProvider(const std::shared_ptr<IAnalyticsProvider>& provider);
    const QList<std::shared_ptr<IAnalyticsProvider>>& Providers() const { return _providers; }

    /// Does nothing once it has succeeded. A provider's failure reaches the caller.
    void Initialize();

    /// A provider's failure is logged, and reaches neither the caller nor the other providers.
    void Track(const AnalyticsEvent& analyticsEvent);

    /// "key=value, key=value"
    static QString FormatParameters(const AnalyticsEvent& analyticsEvent);

private:
    QList<std::shared_ptr<IAnalyticsProvider>> _providers;
    bool _initialized = false;
};
