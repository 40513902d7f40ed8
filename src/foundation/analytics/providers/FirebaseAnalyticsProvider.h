/*
 * Declares the Firebase provider, which has three states told by `_ready`: none while events are
 * queued, true while they are sent, and false once the start has failed and they are dropped.
 */
#pragma once

#include "foundation/analytics/IAnalyticsProvider.h"
#include "foundation/analytics/IFirebaseService.h"
#include "foundation/analytics/providers/AnalyticsClients.h"

#include <QQueue>

/// Forwards every event within the service's limits. Events wait until the messaging service has started.
class FirebaseAnalyticsProvider final : public IAnalyticsProvider {
public:
    FirebaseAnalyticsProvider(bool enabled, IFirebaseService* firebase,
                              std::unique_ptr<IFirebaseAnalyticsClient> client)
        : _enabled(enabled), _firebase(firebase), _client(std::move(client)) {}

    QString ProviderName() const override { return QStringLiteral("FirebaseAnalytics"); }
    // Without a messaging service the provider counts as disabled, so Initialize never starts the
    // wait.
    bool IsEnabled() const override { return _enabled && _firebase; }
    void Initialize() override;
    void Track(const AnalyticsEvent& analyticsEvent) override;

private:
    Task<> WaitForInitializationAsync();
    // `_ready` gets its value only after Initialize has found `_firebase` set, so the pointer
    // isn't null when it is read here.
    bool CanSend() const { return _ready.value_or(false) && _firebase->IsReady(); }
    void SendPending();
    void Send(const AnalyticsEvent& analyticsEvent);
    void ApplyProfile(const AnalyticsEvent& profile);

    const bool _enabled;
    // Not owned; it must outlive the provider.
    IFirebaseService* const _firebase;
    const std::unique_ptr<IFirebaseAnalyticsClient> _client;
    QQueue<AnalyticsEvent> _pending;
    bool _initializing = false;
    /// None until the messaging service's start has finished.
    std::optional<bool> _ready;
};
