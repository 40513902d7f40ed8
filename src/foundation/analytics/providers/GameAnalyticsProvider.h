/*
 * Declares an analytics sink that receives events through Track and owns the client it forwards
 * to. The switch and the client are fixed at construction.
 */
#pragma once

#include "foundation/analytics/IAnalyticsProvider.h"
#include "foundation/analytics/providers/AnalyticsClients.h"

/// Forwards revenue, currency flows and design events.
class GameAnalyticsProvider final : public IAnalyticsProvider {
public:
    GameAnalyticsProvider(bool enabled, std::unique_ptr<IGameAnalyticsClient> client)
        : _enabled(enabled), _client(std::move(client)) {}

    QString ProviderName() const override { return QStringLiteral("GameAnalytics"); }
    bool IsEnabled() const override { return _enabled; }
    void Initialize() override;
    void Track(const AnalyticsEvent& analyticsEvent) override;

private:
    void TrackRevenue(const AnalyticsEvent& purchase);
    void TrackResourceFlow(const AnalyticsEvent& flow);

    const bool _enabled;
    const std::unique_ptr<IGameAnalyticsClient> _client;
    // Separate from _enabled: it starts false even for an enabled provider.
    bool _initialized = false;
};
