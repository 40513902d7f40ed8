/*
 * Declares the AppMetrica provider, whose settings and client are fixed at construction.
 * Initialize opens the gate that Track checks, and Track then picks one of the private report
 * methods by the event's name.
 */
#pragma once

#include "foundation/analytics/IAnalyticsProvider.h"
#include "foundation/analytics/providers/AnalyticsClients.h"

/// Forwards every event, with revenue, currency flows and the profile in the service's own forms.
class AppMetricaAnalyticsProvider final : public IAnalyticsProvider {
public:
    AppMetricaAnalyticsProvider(bool enabled, QString apiKey, std::unique_ptr<IAppMetricaClient> client)
        : _enabled(enabled), _apiKey(std::move(apiKey)), _client(std::move(client)) {}

    QString ProviderName() const override { return QStringLiteral("AppMetrica"); }
    // Tells only what the configuration says: it is true even when a missing key has kept the
    // client from being activated.
    bool IsEnabled() const override { return _enabled; }
    void Initialize() override;
    void Track(const AnalyticsEvent& analyticsEvent) override;

private:
    void ReportCustomEvent(const AnalyticsEvent& analyticsEvent);
    void ReportCurrencyFlow(const AnalyticsEvent& flow);
    void ReportRevenue(const AnalyticsEvent& purchase);
    void ReportUserProfile(const AnalyticsEvent& profile);

    const bool _enabled;
    const QString _apiKey;
    const std::unique_ptr<IAppMetricaClient> _client;
    // Becomes true once, after activation, and is never reset.
    bool _initialized = false;
};
