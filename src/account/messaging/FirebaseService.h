#pragma once

#include "account/messaging/FirebasePushMessage.h"
#include "account/messaging/FirebaseServiceRunner.h"
#include "account/push/FirebasePushRegistration.h"
#include "foundation/analytics/AnalyticsConfig.h"
#include "foundation/analytics/IFirebaseService.h"
#include "foundation/analytics/providers/AnalyticsClients.h"
#include "platform/core/Log.h"
#include "platform/crashes/CrashReporter.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct MessagingMessage;

/// An event of the service. Its handlers run in the order in which they came; one that fails is logged, and the next
/// still runs.
template <class T>
class FirebaseEvent {
public:
    void Add(std::function<void(const T&)> handler) { _handlers.append(std::move(handler)); }
    void Clear() { _handlers.clear(); }

    void Notify(const T& value) const {
        for (const auto& handler : QList(_handlers)) {
            Log::Isolate([&] { handler(value); });
        }
    }

private:
    QList<std::function<void(const T&)>> _handlers;
};

/// The one way to the outside messaging services: push messaging, crash reports and analytics. It starts them as the
/// build says, keeps the player id applied to analytics and crash reports, owns the push registration, and routes
/// every push that arrives on the messaging client's thread, on the main thread: to the chat first, then to its own
/// subscribers, then to the push registration as a possible probe.
class FirebaseService final : public QObject, public IFirebaseService {
public:
    /// The switches of the build; all are on without a config. Starts the initialisation, which ends on a later turn
    /// of the event loop.
    explicit FirebaseService(std::optional<AnalyticsConfig> config = std::nullopt);
    ~FirebaseService() override;

    Task<bool> Initialization() override { return _initialization.Wait(); }
    bool IsReady() const override { return _isReady; }
    QString InitializationError() const { return _initializationError; }
    /// The registration id that the messaging client reported last.
    QString CurrentInstallationId() const { return _currentInstallationId; }
    const std::optional<FirebasePushMessage>& LastMessage() const { return _lastMessage; }
    /// The binding that the push registration has stored; none without one.
    std::optional<PushRegistrationStatus> PushStatus() const;
    /// Null until the initialisation has begun, and when every service is switched off.
    FirebaseServiceRunner* Runner() const { return _runner.get(); }
    /// Null until the initialisation has built it, or when it couldn't.
    FirebasePushRegistration* PushRegistration() const { return _pushRegistration.get(); }

    /// Another player than the one given last ends the push session, without a request.
    void SetUserId(const QString& userId) override;
    /// Opens the push session for the player given last, now or once the push registration is built.
    void RegisterPushForCurrentUser(bool freshLogin) override;

    Task<> SyncPushRegistrationAsync();
    void RetryPushRegistration();
    /// Answers "messaging_unavailable" without a push registration.
    Task<HttpResponse> RequestPushProbeAsync(std::optional<QString> probeId);
    /// Ends the push session and withdraws the binding.
    Task<> EndPushSessionAsync();
    Task<bool> RequestNotificationPermissionAsync();
    /// Whether the messaging client is registered once the next pass has run.
    Task<bool> RegisterMessagingAsync();
    /// Whether the topic is applied once the next pass has run.
    Task<bool> SubscribeToTopicAsync(QString topic, bool subscribe);
    /// A crash report of a failure that the game survived.
    void LogException(const std::exception* exception);
    void Log(const QString& message);

    /// Each accepted registration id, and each push once it has been routed to the chat.
    FirebaseEvent<QString> RegistrationReceived;
    FirebaseEvent<FirebasePushMessage> MessageReceived;

    /// Once: the push registration's flows stop, and nothing more is received.
    void Dispose();

private:
    class MessagingClient;

    Task<> InitializeAsync();
    void StartPushRegistration();
    void ApplyUserId();
    void Unsubscribe();
    /// On the messaging client's thread.
    void OnRegistrationCallback(const QString& registrationId);
    void OnMessageCallback(const MessagingMessage& message);
    void UpdateInstallationId(const QString& registrationId, qint64 epoch);
    void ProcessMessage(const FirebasePushMessage& message);
    qint64 RegistrationEpoch() const { return _pushRegistration ? _pushRegistration->RegistrationEpoch() : 0; }
    /// False once disposed, or when messaging is off or unready.
    bool CanRegister() const { return _isReady && _messagingEnabled && !_disposed; }

    const bool _analyticsEnabled;
    const bool _crashlyticsEnabled;
    const bool _messagingEnabled;
    std::shared_ptr<FirebasePushRegistration> _pushRegistration;
    bool _pushSessionReady = false;
    bool _freshPushLogin = false;
    bool _listening = false;
    /// Also read on the messaging client's thread.
    std::atomic<bool> _disposed = false;
    bool _isReady = false;
    std::optional<QString> _userId;
    QString _initializationError;
    QString _currentInstallationId;
    std::optional<FirebasePushMessage> _lastMessage;
    std::unique_ptr<IFirebaseAnalyticsClient> _analytics;
    CrashReporter _crashes;
    Completion<bool> _initialization;
    std::unique_ptr<FirebaseServiceRunner> _runner;
};
