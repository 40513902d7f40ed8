/*
 * Holds the switch, the two settings and the owned client of a revenue forwarder. Initialize
 * passes on the settings that are not empty, and later calls to it do nothing.
 */
#pragma once

#include "foundation/analytics/IAnalyticsProvider.h"
#include "foundation/analytics/providers/AnalyticsClients.h"

/// Forwards revenue only.
class MetrixAnalyticsProvider final : public IAnalyticsProvider {
public:
    MetrixAnalyticsProvider(bool enabled, QString iosAppId, QString store, std::unique_ptr<IMetrixClient> client)
        : _enabled(enabled), _iosAppId(std::move(iosAppId)), _store(std::move(store)), _client(std::move(client)) {}

    QString ProviderName() const override { return QStringLiteral("Metrix"); }
    bool IsEnabled() const override { return _enabled; }
    void Initialize() override;
    void Track(const AnalyticsEvent& analyticsEvent) override;

private:
    const bool _enabled;
    // When empty, the client's own Initialize is skipped, though the provider still counts as
    // initialized.
    const QString _iosAppId;
    const QString _store;
    const std::unique_ptr<IMetrixClient> _client;
    bool _initialized = false;
};
