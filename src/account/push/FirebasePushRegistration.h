#pragma once

#include "account/push/FirebasePushStorage.h"
#include "account/push/IFirebaseMessagingClient.h"
#include "platform/async/Completion.h"

#include <atomic>
#include <functional>
#include <memory>

/// Keeps the server's binding of this installation, the signed-in player and the messaging client's registration id
/// right, across restarts, player changes and id changes. Short passes advance a state that lives on the device; the
/// owner asks for one every second, and cheap gates turn most of them away. Everything runs on the main thread.
///
/// Held by a std::shared_ptr: a flow keeps it alive until it ends, and Dispose makes every flow stop at its next step.
class FirebasePushRegistration final : public std::enable_shared_from_this<FirebasePushRegistration> {
public:
    using Transport = std::function<Task<HttpResponse>(PushRegistrationRequest)>;
    using UtcNow = std::function<Instant()>;
    using Jitter = std::function<double()>;
    using DelayFunction = std::function<Task<>(TimeSpan)>;

    static constexpr QLatin1StringView Endpoint{"/api/v2/me/push-registration"};

    /// Loads the state and opens a new session revision, which it saves. The last three may be empty: the device's
    /// clock, the platform's random source and its timers. Throws when the state can't be read, or its installation id
    /// is not a valid id ("Invalid local push installation UUID.").
    FirebasePushRegistration(Transport send, std::unique_ptr<IFirebaseMessagingClient> sdk,
                             std::unique_ptr<IFirebasePushStorage> storage, UtcNow utcNow = {}, Jitter jitter = {},
                             DelayFunction delay = {});

    QString InstallationId() const { return _state.InstallationId; }
    /// The last status that the server answered and this installation accepted.
    const std::optional<PushRegistrationStatus>& Status() const { return _state.Binding; }
    bool IsMessagingRegistered() const { return _sdkRegistered; }
    /// Counts the registration requests made to the messaging client.
    /// Also read on the messaging client's own thread.
    qint64 RegistrationEpoch() const { return _registrationEpoch.load(); }

    /// Opens a session for a player; an empty id ends it. `freshLogin`: the account was created by this start's
    /// sign-in, and takes the binding over.
    void SetSession(const std::optional<QString>& userId, bool freshLogin);
    /// Sets the messaging client's register-at-start flag, and lets the passes run.
    void Activate();
    /// Runs one pass when the gates let it. Never fails; ends with the pass, or after 30 s while it goes on.
    Task<> SyncAsync();
    /// Makes the pending work due again: on return from the background, and when the network comes back.
    void RetryPending();
    /// Has the next pass register with the messaging client again.
    void RequestRegistration();
    /// A registration id that the messaging client reported, with the epoch read when it was reported.
    void OnRegistrationReceived(const QString& fid, qint64 epoch);

    void SetTopic(const QString& topic, bool subscribe);
    bool IsTopicApplied(const QString& topic, bool subscribe) const;

    /// Every push that arrives: a probe's gets a receipt.
    void QueueProbeReceipt(const std::optional<QMap<QString, QString>>& data, bool opened);
    /// Without an id asks the server for a probe, with one reads it. Answers "push_binding_not_ready" without a request
    /// while there is no accepted binding, or a pass runs.
    Task<HttpResponse> RequestProbeAsync(std::optional<QString> probeId);

    /// Withdraws the binding from the server and ends the session. Waits 3 s at most for the server.
    Task<> EndSessionAsync();
    void Dispose();

private:
    bool Current(qint64 revision) const { return !_disposed && _revision == revision; }
    bool HasPlayer() const { return _userId && !_userId->isEmpty(); }
    SessionGuard SessionGuardOf(qint64 revision) const;
    Instant Now() const { return _utcNow(); }
    Instant EarliestStatus() const;
    void Save();
    void ResetRetry();
    void BackOff(const std::optional<HttpResponse>& answer);
    bool Accept(const std::optional<HttpResponse>& answer);
    /// An unacknowledged recovery's completion keeps its failures, so that its back-off runs out.
    void RecordStatus(const PushRegistrationStatus& status, bool clearFailures = true);
    void StartOperation(const QString& path, const QString& method, const QString& body);

    Task<> RunGuardedAsync(qint64 revision);
    Task<> RunAsync(qint64 revision);
    Task<QString> RegisterAsync();
    Task<> ReconcileAsync(PushRegistrationStatus status, qint64 revision);
    Task<> SendOperationAsync(qint64 revision);
    Task<HttpResponse> SendAsync(QString path, QString method, std::optional<QString> body, std::optional<QString> key,
                                 qint64 revision);

    Task<> RecoverAsync(std::optional<PushRegistrationStatus> status, qint64 revision);
    void FinishRecovery();
    void AbandonRecovery();
    bool ReceiptsDue() const;
    Task<> SyncReceiptsAsync(qint64 revision);
    bool TopicsApplied() const;
    Task<> SyncTopicsAsync(qint64 revision);

    Transport _send;
    std::unique_ptr<IFirebaseMessagingClient> _sdk;
    std::unique_ptr<IFirebasePushStorage> _storage;
    UtcNow _utcNow;
    Jitter _jitter;
    DelayFunction _delay;
    FirebasePushState _state;
    QMap<QString, bool> _appliedTopics;
    std::optional<QString> _userId;
    std::optional<QString> _fid;
    qint64 _revision = 0;
    int _fidRevision = 0;
    int _attempts = 0;
    Instant _retryAfter;
    Instant _resetNotBefore;
    bool _ready = false;
    bool _sending = false;
    bool _disposed = false;
    bool _sdkRegistered = false;
    bool _freshLogin = false;
    bool _terminal = false;
    bool _statusVerified = false;
    std::optional<Completion<QString>> _callback;
    std::atomic<qint64> _registrationEpoch = 0;
};
