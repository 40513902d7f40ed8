/*
 * Starts crash reporting, analytics and push messaging in one coroutine, and passes ids and pushes
 * from the messaging client on to the game. The player id and the push session can be set before
 * that coroutine has ended: they are kept in members and applied once the services are up.
 * Callbacks may come on another thread, so they copy what they need and post it to the service's
 * own thread, where the rest of the state is changed. Calls that need the push registration do
 * nothing, or answer with a failure, while it doesn't exist. Dispose ends all of it, once.
 */
#include "account/messaging/FirebaseService.h"

#include "chat/root/SocialBootstrap.h"
#include "foundation/analytics/providers/StandInClients.h"
#include "foundation/http/HttpManager.h"
#include "foundation/http/ServerClock.h"
#include "foundation/notifications/NotificationService.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/messaging/MessagingApp.h"
#include "platform/messaging/MessagingSdk.h"
#include "platform/storage/DataFolder.h"

#include <QThread>

#include <stdexcept>

namespace {

/// The store that this build is sold in, for the crash reports and the analytics.
QString ResolveStore() {
    return u"myket"_s;
}

// Throws rather than returning null, so callers can chain on the result. A caller that must not
// fail on a device without the client has to avoid the call, as Unsubscribe does through
// _listening.
MessagingSdk& Sdk() {
    MessagingSdk* sdk = MessagingSdk::Instance();
    return sdk ? *sdk : throw std::runtime_error("This device has no messaging client.");
}

Task<HttpResponse> Send(PushRegistrationRequest request) {
    HttpHeaders headers;
    // A key that is present but empty is left out, so the header is sent with a value or not at
    // all.
    if (request.IdempotencyKey && !request.IdempotencyKey->isEmpty()) {
        headers.append({u"Idempotency-Key"_s, *request.IdempotencyKey});
    }
    co_return co_await ServiceLocator::Find<HttpManager>().SendRequestAsync(
        {.method = request.Method,
         .path = request.Path,
         .body = request.Body.value_or(QString()),
         // The bodies name the device's registration id, which is all that it takes to push to it.
         .isRedacted = true,
         .headers = headers,
         .isSessionCurrent = request.IsSessionCurrent});
}

FirebasePushMessage ToPushMessage(const MessagingMessage& message) {
    return {.MessageId = message.messageId,
            .From = message.from,
            .Title = message.title,
            .Body = message.body,
            .NotificationOpened = message.notificationOpened,
            .Data = message.data};
}

/// Turns a task that answers nothing into one that answers whether, at its end, the check holds.
template <class Check>
Task<bool> ThenCheck(Task<> task, Check check, QString failurePrefix) {
    // The arguments are taken by value because the coroutine keeps running after the caller's
    // statement has ended. The check runs only after the task has finished without throwing; a
    // std::exception from either one is logged and becomes false, so the caller gets an answer and
    // no exception.
    try {
        co_await task;
        co_return check();
    } catch (const std::exception& error) {
        Log::Warning(failurePrefix + QString::fromUtf8(error.what()));
        co_return false;
    }
}

} // namespace

/// The push registration's view of the platform's messaging client.
class FirebaseService::MessagingClient final : public IFirebaseMessagingClient {
public:
    bool RegistrationOnInitEnabled() const override { return Sdk().IsAutoInitEnabled(); }
    void SetRegistrationOnInitEnabled(bool enabled) override { Sdk().SetAutoInitEnabled(enabled); }
    // These forwarders are plain functions, not coroutines: without a messaging client, Sdk()
    // throws out of the call itself, before there is a task to await.
    Task<> RegisterAsync() override { return Sdk().Register(); }
    Task<> UnregisterAsync() override { return Sdk().Unregister(); }
    Task<> SetTopicAsync(QString topic, bool subscribe) override {
        return subscribe ? Sdk().Subscribe(std::move(topic)) : Sdk().Unsubscribe(std::move(topic));
    }
};

FirebaseService::FirebaseService(std::optional<AnalyticsConfig> config)
    : _analyticsEnabled(!config || config->enableFirebaseAnalytics),
      _crashlyticsEnabled(!config || config->enableFirebaseCrashlytics),
      _messagingEnabled(!config || config->enableFirebaseMessaging),
      _analytics(StandInClients::FirebaseAnalytics()) {
    // Started from the body, when the members are all built, because the coroutine uses the
    // completion, the runner and the clients.
    Start(InitializeAsync());
}

FirebaseService::~FirebaseService() {
    // Runs while the members still exist. The runner, declared last, is destroyed first and calls
    // Dispose again, which then returns at once.
    Dispose();
}

std::optional<PushRegistrationStatus> FirebaseService::PushStatus() const {
    return _pushRegistration ? _pushRegistration->Status() : std::nullopt;
}

void FirebaseService::SetUserId(const QString& userId) {
    // _userId starts as none, so the first id counts as a change, even an empty one. Setting the
    // same id again leaves the push session open. As a change closes the session, the id has to be
    // set before RegisterPushForCurrentUser, not after it.
    if (userId != _userId) {
        _pushSessionReady = false;
        if (_pushRegistration) {
            _pushRegistration->SetSession(std::nullopt, false);
        }
    }
    _userId = userId;
    if (_isReady) {
        ApplyUserId();
    }
}

void FirebaseService::RegisterPushForCurrentUser(bool freshLogin) {
    // Both flags are kept even when there is a push registration, and they are all that
    // StartPushRegistration has to go by when the login came before the initialisation ended.
    _pushSessionReady = true;
    _freshPushLogin = freshLogin;
    if (_pushRegistration) {
        _pushRegistration->SetSession(_userId, freshLogin);
    }
}

Task<> FirebaseService::SyncPushRegistrationAsync() {
    if (!_disposed && _messagingEnabled && _pushRegistration) {
        return _pushRegistration->SyncAsync();
    }
    // A task that does nothing, so that callers can await or start the result without a null
    // check. The lambda captures nothing, so the coroutine doesn't depend on the closure, which is
    // gone after this line.
    return []() -> Task<> { co_return; }();
}

void FirebaseService::RetryPushRegistration() {
    if (_pushRegistration) {
        _pushRegistration->RetryPending();
    }
}

Task<HttpResponse> FirebaseService::RequestPushProbeAsync(std::optional<QString> probeId) {
    if (_pushRegistration) {
        return _pushRegistration->RequestProbeAsync(std::move(probeId));
    }
    return []() -> Task<HttpResponse> { co_return HttpResponse{.ErrorMessage = u"messaging_unavailable"_s}; }();
}

Task<> FirebaseService::EndPushSessionAsync() {
    // Cleared even without a push registration, so that one built later doesn't open a session
    // that has already ended.
    _pushSessionReady = false;
    if (_pushRegistration) {
        return _pushRegistration->EndSessionAsync();
    }
    return []() -> Task<> { co_return; }();
}

Task<bool> FirebaseService::RequestNotificationPermissionAsync() {
    return ServiceLocator::Find<INotificationService>().RequestPermissionAsync();
}

Task<bool> FirebaseService::RegisterMessagingAsync() {
    if (!CanRegister()) {
        return []() -> Task<bool> { co_return false; }();
    }
    // The request is noted before the pass below, which can then carry it out; the check reads the
    // outcome after that pass.
    if (_pushRegistration) {
        _pushRegistration->RequestRegistration();
    }
    return ThenCheck(
        SyncPushRegistrationAsync(),
        [this] { return !_disposed && _pushRegistration && _pushRegistration->IsMessagingRegistered(); },
        u"[Firebase] Messaging registration failed: "_s);
}

Task<bool> FirebaseService::SubscribeToTopicAsync(QString topic, bool subscribe) {
    // Trimming only decides whether the topic is blank: " news " goes on with its spaces, and the
    // check below asks for the same text.
    if (!CanRegister() || topic.trimmed().isEmpty()) {
        return []() -> Task<bool> { co_return false; }();
    }
    if (_pushRegistration) {
        _pushRegistration->SetTopic(topic, subscribe);
    }
    return ThenCheck(
        SyncPushRegistrationAsync(),
        [this, topic, subscribe] {
            // Asked again after the wait, since the service can be disposed of while the pass
            // runs.
            return !_disposed && _pushRegistration && _pushRegistration->IsTopicApplied(topic, subscribe);
        },
        u"[Firebase] Topic subscription failed: "_s);
}

void FirebaseService::LogException(const std::exception* exception) {
    if (_isReady && exception && _crashlyticsEnabled) {
        // typeid on the dereferenced pointer gives the thrown class and not std::exception, so
        // reports carry the concrete type's name.
        _crashes.RecordException(FullTypeName(typeid(*exception)), QString::fromUtf8(exception->what()));
    }
}

void FirebaseService::Log(const QString& message) {
    if (_isReady && _crashlyticsEnabled && !message.isEmpty()) {
        _crashes.Log(message);
    }
}

void FirebaseService::Dispose() {
    // The exchange lets only the first of several callers through: the destructor, the runner's
    // destructor and the quitting application all come here. The flag is up before anything is
    // torn down, so a callback that arrives meanwhile turns back.
    if (_disposed.exchange(true)) {
        return;
    }
    if (_pushRegistration) {
        _pushRegistration->Dispose();
    }
    _isReady = false;
    Unsubscribe();
    _currentInstallationId.clear();
    _lastMessage.reset();
    RegistrationReceived.Clear();
    MessageReceived.Clear();
}

Task<> FirebaseService::InitializeAsync() {
    // With all three switches off, no runner is built and the initialisation ends as false, with
    // no error text.
    if (!_analyticsEnabled && !_crashlyticsEnabled && !_messagingEnabled) {
        _initialization.Complete(false);
        co_return;
    }
    try {
        // The runner ticks from its constructor on, before the push registration exists; its
        // passes are empty tasks until then.
        _runner = std::make_unique<FirebaseServiceRunner>(*this);
        MessagingApp* app = MessagingApp::Instance();
        if (!app) {
            throw std::runtime_error("This device has no messaging services.");
        }
        const MessagingDependencies dependencies = co_await app->CheckDependencies();
        // The service may have been disposed of during the wait above. Going on would switch the
        // clients on and set handlers that Dispose has already had its chance to remove.
        if (_disposed) {
            _initialization.Complete(false);
            co_return;
        }
        if (dependencies != MessagingDependencies::Available) {
            throw std::runtime_error(
                u"Dependencies unavailable: %1"_s.arg(DependenciesName(dependencies)).toStdString());
        }
        if (app->AppId().isEmpty()) {
            throw std::runtime_error("Add the Firebase google-services.json file to Assets.");
        }
        // The switches are passed on when off too, so collection is turned off explicitly.
        _analytics->SetAnalyticsCollectionEnabled(_analyticsEnabled);
        _crashes.SetCollectionEnabled(_crashlyticsEnabled);
        if (_crashlyticsEnabled) {
            _crashes.ReportUncaughtExceptionsAsFatal();
            _crashes.SetCustomKey(u"store"_s, ResolveStore());
        }
        if (_analyticsEnabled) {
            _analytics->SetUserProperty(u"store"_s, ResolveStore());
        }
        // Set before the id is applied: an id given earlier was only stored, and later ones go
        // through SetUserId directly.
        _isReady = true;
        ApplyUserId();
        if (_messagingEnabled) {
            StartPushRegistration();
        }
        Log::Info(u"[Firebase] Services initialized."_s);
        _initialization.Complete(true);
    } catch (const std::exception& error) {
        // StartPushRegistration can throw after the service was marked ready, so readiness is
        // taken back and handlers that were set are removed. The wait for the initialisation still
        // completes, with false.
        _isReady = false;
        Unsubscribe();
        _initializationError = QString::fromUtf8(error.what());
        Log::Warning(u"[Firebase] Initialization skipped: "_s + _initializationError);
        _initialization.Complete(false);
    }
}

void FirebaseService::StartPushRegistration() {
    // Fetched first, so that a missing client throws before anything is built.
    MessagingSdk& sdk = Sdk();
    _pushRegistration = std::make_shared<FirebasePushRegistration>(
        Send, std::make_unique<MessagingClient>(),
        std::make_unique<FirebasePushFileStorage>(DataFolder::FilePath(FirebasePushFileStorage::FileName)),
        ServerClock::UtcNow);
    if (_pushSessionReady) {
        _pushRegistration->SetSession(_userId, _freshPushLogin);
    }
    // Raised before the handlers are set, so that Unsubscribe clears them even if setting the
    // second one throws. Activation and the first pass come after both, so an id reported in their
    // course finds its handler.
    _listening = true;
    sdk.SetRegistrationHandler([this](const QString& id) { OnRegistrationCallback(id); });
    sdk.SetMessageHandler([this](const MessagingMessage& message) { OnMessageCallback(message); });
    _pushRegistration->Activate();
    Start(_pushRegistration->SyncAsync());
}

void FirebaseService::ApplyUserId() {
    if (_analyticsEnabled) {
        _analytics->SetUserId(_userId.value_or(QString()));
    }
    if (_crashlyticsEnabled) {
        _crashes.SetUserId(_userId.value_or(QString()));
    }
}

void FirebaseService::Unsubscribe() {
    // The exchange makes a second call do nothing, and keeps Sdk(), which can throw, from being
    // called when no handler was ever set.
    if (std::exchange(_listening, false)) {
        Sdk().SetRegistrationHandler({});
        Sdk().SetMessageHandler({});
    }
}

void FirebaseService::OnRegistrationCallback(const QString& registrationId) {
    // Read when the id arrives, not when the posted work runs. If the epoch goes from 3 to 4 in
    // between, the id still carries 3 and UpdateInstallationId drops it as outdated.
    const qint64 epoch = RegistrationEpoch();
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, registrationId, epoch] { UpdateInstallationId(registrationId, epoch); });
    } else {
        UpdateInstallationId(registrationId, epoch);
    }
}

void FirebaseService::OnMessageCallback(const MessagingMessage& message) {
    if (_disposed) {
        return;
    }
    // Copied before posting, as the reference needn't outlive the callback. With this as the
    // context, Qt drops the posted call if the service is destroyed first.
    const FirebasePushMessage push = ToPushMessage(message);
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, push] { ProcessMessage(push); });
    } else {
        ProcessMessage(push);
    }
}

void FirebaseService::UpdateInstallationId(const QString& registrationId, qint64 epoch) {
    if (_disposed || registrationId.isEmpty() || epoch < RegistrationEpoch()) {
        return;
    }
    _currentInstallationId = registrationId;
    // Work posted to the main thread has nobody to hand a failure to, such as the state file that can't be written.
    if (_pushRegistration) {
        Log::Isolate([&] { _pushRegistration->OnRegistrationReceived(registrationId, epoch); });
    }
    Log::Info(u"[Firebase] Messaging registration callback received."_s);
    RegistrationReceived.Notify(registrationId);
}

void FirebaseService::ProcessMessage(const FirebasePushMessage& message) {
    // Checked again, because Dispose may have run between the posting and this turn.
    if (_disposed) {
        return;
    }
    // Stored first, so that a subscriber that reads LastMessage() finds the push it is being told
    // about.
    _lastMessage = message;
    if (auto* chat = ServiceLocator::TryFind<SocialBootstrap>()) {
        chat->ReceivePush(message.Data, message.NotificationOpened);
    }
    MessageReceived.Notify(message);
    if (_pushRegistration) {
        Log::Isolate([&] { _pushRegistration->QueueProbeReceipt(message.Data, message.NotificationOpened); });
    }
}
