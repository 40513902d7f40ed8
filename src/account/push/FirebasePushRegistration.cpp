/*
 * Brings the server's push binding in step with the player and the registration id, in short
 * passes. SyncAsync gates a pass and limits the wait for it, RunGuardedAsync turns its failures
 * into a back-off, and RunAsync picks the step: register, send receipts, finish a saved operation,
 * ask for the status, recover or sync topics. A status goes to ReconcileAsync, which may start an
 * operation; that is saved before it is sent, so a restart can repeat it with the same key. Each
 * session has its own revision, which a pass compares after its waits to learn whether it is
 * outdated.
 */
#include "account/push/FirebasePushRegistration.h"

#include "account/push/PushRegistrationRules.h"
#include "platform/async/Delay.h"
#include "platform/async/FirstOf.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"

#include <QScopeGuard>

#include <stdexcept>

using namespace PushRegistrationRules;

// The state is loaded through _storage, which works because _storage is declared before _state:
// members are initialized in the order of their declaration.
FirebasePushRegistration::FirebasePushRegistration(Transport send, std::unique_ptr<IFirebaseMessagingClient> sdk,
                                                   std::unique_ptr<IFirebasePushStorage> storage, UtcNow utcNow,
                                                   Jitter jitter, DelayFunction delay)
    : _send(std::move(send)),
      _sdk(std::move(sdk)),
      _storage(std::move(storage)),
      _utcNow(utcNow ? std::move(utcNow) : UtcNow(&Clock::UtcNow)),
      _jitter(jitter ? std::move(jitter) : Jitter([] { return Random::Range(0.0, 1.0); })),
      _delay(delay ? std::move(delay) : DelayFunction([](TimeSpan duration) { return Delay(duration); })),
      _state(_storage->Load()) {
    // Checked before the first Save, so a state with a bad id is not written back.
    if (!IsValidId(_state.InstallationId)) {
        throw std::runtime_error("Invalid local push installation UUID.");
    }
    // Continues from the stored number, so revisions keep rising across restarts: a stored 7 opens
    // this start with 8.
    _revision = _state.SessionRevision + 1;
    _state.SessionRevision = _revision;
    Save();
}

void FirebasePushRegistration::SetSession(const std::optional<QString>& userId, bool freshLogin) {
    ++_revision;
    const QString stored = _state.UserId;
    // The stored player outlives a sign-out, because an empty id never overwrites it below. After
    // A signs out, A's return is no change, while B's arrival is one and counts as a fresh login.
    const bool isAnother = !userId || stored != *userId;
    _freshLogin = freshLogin || (!stored.isEmpty() && isAnother);
    _userId = userId;
    // Operation, binding and rejection belong to the former player and would be wrong for the
    // next.
    if (isAnother) {
        _state.Operation.reset();
        _state.Binding.reset();
        _state.BoundFid.clear();
        _state.RejectedBindingId.clear();
        _state.RejectedFid.clear();
    }
    if (userId && !userId->isEmpty()) {
        _state.UserId = *userId;
    }
    _state.SessionRevision = _revision;
    // Makes the status due at once, though EarliestStatus still holds it to the spacing.
    _state.NextStatusAt = {};
    Save();
    // Only a session that reached the disk frees the passes that the last one stopped.
    _terminal = false;
    _statusVerified = false;
    ResetRetry();
}

Task<> FirebasePushRegistration::SyncAsync() {
    if (!_ready || _disposed || _sending || _terminal || _attempts > MaxAttempts) {
        co_return;
    }
    const Instant now = Now();
    // Two limits at once: the planned time of the next check, and the least distance from the last
    // one.
    const Instant statusDue = std::max(_state.NextStatusAt, EarliestStatus());
    if (now < _retryAfter || (_state.Recovery && !HasPlayer()) ||
        (_state.Recovery && now < _resetNotBefore && now < statusDue)) {
        co_return;
    }
    // Turns the pass away only when no work at all is left. A new kind of work in RunAsync needs
    // its own term here, or it waits until something else lets a pass through.
    if (_sdkRegistered && !_state.Recovery && !_state.Operation && !(HasPlayer() && now >= statusDue) &&
        TopicsApplied() && !ReceiptsDue()) {
        co_return;
    }
    const auto self = shared_from_this();
    _sending = true;
    // Running out of patience ends only this wait. The pass goes on and keeps _sending true until
    // its own end, so a second one can't overlap it.
    if (!co_await FirstOf(RunGuardedAsync(_revision), [this] { return _delay(PassPatience); })) {
        Log::Warning(u"[Firebase] Push operation still draining after timeout."_s);
    }
}

Task<> FirebasePushRegistration::RunGuardedAsync(qint64 revision) {
    // Declared before the scope guard and so released after it: the guard still touches this
    // object.
    const auto self = shared_from_this();
    const auto end = qScopeGuard([this, revision] {
        if (!Current(revision) && _ready) {
            // A pass cut short by a new session or Dispose may leave the register-at-start flag
            // changed, so it is put back: to the value that the recovery noted, or else to true.
            _sdk->SetRegistrationOnInitEnabled(_state.Recovery ? _state.Recovery->PreviousAutoInit : true);
        }
        _sending = false;
    });
    try {
        co_await RunAsync(revision);
    } catch (const std::exception& failure) {
        // An outdated pass must not delay the session that replaced it.
        if (Current(revision)) {
            BackOff(std::nullopt);
        }
        Log::Info(u"[Firebase] Push pass failed: %1"_s.arg(QString::fromUtf8(failure.what())));
        Log::Warning(u"[Firebase] Push operation pending; phase retained for retry."_s);
    }
}

Task<> FirebasePushRegistration::RunAsync(qint64 revision) {
    if (_state.Recovery && (!_userId || _state.Recovery->UserId != *_userId)) {
        AbandonRecovery();
    }
    // Registration comes before the player check, so the messaging client is registered even while
    // nobody is signed in.
    if (!_state.Recovery && !_sdkRegistered) {
        co_await RegisterAsync();
        if (!Current(revision)) {
            co_return;
        }
        _sdkRegistered = true;
    }
    if (!Current(revision) || !HasPlayer()) {
        co_return;
    }
    if (!_state.Recovery && _statusVerified && ReceiptsDue()) {
        co_await SyncReceiptsAsync(revision);
        co_return;
    }
    if (_state.Operation) {
        // A saved operation goes before a new status request. Past its lifetime it is dropped, and
        // the status decides afresh.
        if (Now() - _state.Operation->CreatedAt <= OperationLifetime) {
            co_await SendOperationAsync(revision);
            co_return;
        }
        _state.Operation.reset();
        Save();
    }
    if (Now() >= std::max(_state.NextStatusAt, EarliestStatus())) {
        // Saved before the request, so an attempt that fails or is cut off by a restart still
        // counts for the spacing.
        _state.LastStatusAt = Now();
        Save();
        const HttpResponse answer = co_await SendAsync(Endpoint + u"?installation_id="_s + _state.InstallationId,
                                                       u"GET"_s, std::nullopt, std::nullopt, revision);
        if (!Current(revision) || !Accept(answer)) {
            co_return;
        }
        const PushRegistrationStatus status = ParseStatus(answer);
        RecordStatus(status);
        co_await ReconcileAsync(status, revision);
        co_return;
    }
    if (_state.Recovery) {
        if (_statusVerified) {
            co_await RecoverAsync(_state.Binding, revision);
        }
    } else if (_sdkRegistered) {
        co_await SyncTopicsAsync(revision);
    }
}

Task<QString> FirebasePushRegistration::RegisterAsync() {
    ++_registrationEpoch;
    // Has to be in place before the client is asked, as OnRegistrationReceived completes it and
    // the id may come during the call.
    const Completion<QString> callback;
    _callback = callback;
    const auto end = qScopeGuard([this] { _callback.reset(); });
    co_await _sdk->RegisterAsync();
    const std::optional<QString> fid = co_await FirstOf(callback.Wait(), [this] { return _delay(CallbackPatience); });
    if (!fid) {
        // Ends in RunGuardedAsync as a back-off. _sdkRegistered is still false, so a later pass
        // registers again.
        throw std::runtime_error("Messaging callback timeout.");
    }
    co_return *fid;
}

void FirebasePushRegistration::OnRegistrationReceived(const QString& fid, qint64 epoch) {
    // A report from before the latest request is stale: with the epoch at 4, one that carries 3 is
    // dropped.
    if (_disposed || fid.isEmpty() || epoch < _registrationEpoch) {
        return;
    }
    if (fid != _fid) {
        _fid = fid;
        // Lets SendOperationAsync see that the id changed while its request was under way.
        ++_fidRevision;
        if (!_state.Recovery) {
            _state.NextStatusAt = {};
            ResetRetry();
        }
    }
    // Done for an unchanged id too, or a repeated registration would run into the timeout.
    if (_callback && epoch == _registrationEpoch) {
        _callback->Complete(fid);
    }
}

void FirebasePushRegistration::RequestRegistration() {
    // While a pass runs the call changes nothing.
    if (!_sending) {
        _sdkRegistered = false;
        ResetRetry();
    }
}

Task<> FirebasePushRegistration::ReconcileAsync(PushRegistrationStatus status, qint64 revision) {
    if (const std::optional<PushRecoveryJournal>& journal = _state.Recovery) {
        // The journal is a reference into _state, so its id is copied out before FinishRecovery
        // works on that state.
        if (IsAcknowledged(status, *journal)) {
            _state.BoundFid = journal->Fid;
            FinishRecovery();
        } else if (!Matches(status, *journal)) {
            AbandonRecovery();
        }
    }

    // Reads _fid without a check, so it may be called only below the test for an empty id.
    const auto claim = [this] {
        StartOperation(Endpoint + u"/claims"_s, u"POST"_s,
                       Json::Serialize(PushClaimBody{.installationId = _state.InstallationId, .fid = *_fid}));
    };
    if (status.state == RefreshRequired) {
        co_await RecoverAsync(status, revision);
        co_return;
    }
    if (status.state == Quarantined) {
        Log::Warning(u"[Firebase] Push recovery quarantined by server."_s);
        co_return;
    }
    // A binding that is not current is left alone unless this login is fresh; only then does the
    // player take it over.
    if (!_fid || _fid->isEmpty() || (status.state == NotCurrent && !_freshLogin)) {
        co_return;
    }
    if (status.state == Missing || status.state == NotCurrent) {
        claim();
    } else if (status.state == Bound) {
        // Keeps a refused PUT from being repeated. If one that expected generation 4 was refused
        // and the status still shows the same binding at 4, a claim is made; at 5 the PUT is tried
        // with the new number.
        const bool isRejected = *_fid == _state.RejectedFid && status.bindingId == _state.RejectedBindingId &&
                                status.generation == _state.RejectedGeneration;
        if ((!_state.BoundFid.isEmpty() && _state.BoundFid != *_fid) || isRejected) {
            claim();
        } else {
            StartOperation(Endpoint, u"PUT"_s,
                           Json::Serialize(PushPutBody{.installationId = _state.InstallationId,
                                                       .fid = *_fid,
                                                       .expectedBindingId = status.bindingId,
                                                       .expectedGeneration = status.generation}));
        }
    } else {
        co_return;
    }
    co_await SendOperationAsync(revision);
}

// Replaces any earlier operation. The key is made once and saved with the body, so each repeat of
// the request carries the same one.
void FirebasePushRegistration::StartOperation(const QString& path, const QString& method, const QString& body) {
    _state.Operation = PushOperation{.UserId = _userId.value_or(QString()),
                                     .Path = path,
                                     .Method = method,
                                     .Body = body,
                                     .Key = NewGuid(),
                                     .Fid = _fid.value_or(QString()),
                                     .CreatedAt = Now()};
    Save();
}

Task<> FirebasePushRegistration::SendOperationAsync(qint64 revision) {
    if (!_state.Operation) {
        co_return;
    }
    // A copy, because _state.Operation can be reset or replaced during the wait.
    const PushOperation operation = *_state.Operation;
    const int fidRevision = _fidRevision;
    // An operation made for another player or id is dropped unsent, and a later pass starts from
    // the status.
    if (operation.UserId != _userId.value_or(QString()) || operation.Fid != _fid.value_or(QString())) {
        _state.Operation.reset();
        Save();
        co_return;
    }
    const HttpResponse answer =
        co_await SendAsync(operation.Path, operation.Method, operation.Body, operation.Key, revision);
    if (!Current(revision) || _fidRevision != fidRevision || !Accept(answer)) {
        co_return;
    }

    // A claim is only the first half: its answer gives the id for a PUT that does the binding.
    // That path doesn't end in "/claims", so the call to itself below goes one level deep.
    if (operation.Path.endsWith(u"/claims"_s)) {
        const ClaimReply claim = ParseClaim(answer);
        // An expired claim can't be used for the PUT, so the flow goes back to the status after a
        // pause.
        if (claim.expiresAt <= Now()) {
            _state.Operation.reset();
            _state.NextStatusAt = EarliestStatus();
            _retryAfter = std::max(EarliestStatus(), Now() + RefusalPause);
            Save();
            co_return;
        }
        StartOperation(Endpoint, u"PUT"_s,
                       Json::Serialize(PushPutBody{
                           .installationId = _state.InstallationId, .fid = operation.Fid, .claimId = claim.claimId}));
        co_await SendOperationAsync(revision);
        co_return;
    }

    const PushRegistrationStatus status = ParseStatus(answer);
    // Thrown before the operation is cleared, so the back-off is followed by the same request with
    // the same key.
    if (status.state == Missing || status.state == NotCurrent) {
        throw std::runtime_error("Push binding was not saved.");
    }
    _state.Operation.reset();
    _state.BoundFid = operation.Fid;
    _state.RejectedBindingId.clear();
    _state.RejectedFid.clear();
    _freshLogin = false;
    // Also saves the fields changed above.
    RecordStatus(status);
    Log::Info(u"[Firebase] Push binding saved (protocol=2, generation=%1)."_s.arg(status.generation));
    if (status.state == RefreshRequired) {
        co_await RecoverAsync(status, revision);
    } else if (status.state == Bound) {
        co_await SyncTopicsAsync(revision);
    }
}

Task<HttpResponse> FirebasePushRegistration::SendAsync(QString path, QString method, std::optional<QString> body,
                                                       std::optional<QString> key, qint64 revision) {
    if (!Current(revision)) {
        throw std::runtime_error("The push session changed before the request.");
    }
    co_return co_await _send(PushRegistrationRequest{.Path = std::move(path),
                                                     .Method = std::move(method),
                                                     .Body = std::move(body),
                                                     .IdempotencyKey = std::move(key),
                                                     .IsSessionCurrent = SessionGuardOf(revision)});
}

SessionGuard FirebasePushRegistration::SessionGuardOf(qint64 revision) const {
    // Holds only a weak pointer, so a request under way does not keep this object alive; once it
    // is gone the guard answers false.
    return [self = weak_from_this(), revision] {
        const auto alive = self.lock();
        return alive && alive->Current(revision);
    };
}

bool FirebasePushRegistration::Accept(const std::optional<HttpResponse>& answer) {
    if (!answer) {
        BackOff(std::nullopt);
        return false;
    }
    const qint64 status = answer->StatusCode;
    if (answer->IsSuccess && (status == 200 || status == 201)) {
        return true;
    }
    if (status == 409) {
        // Must come before the reset below, as the refused expectation is read from the
        // operation's body. A PUT made from a claim has no expectation and is noted with an empty
        // binding id and generation 0.
        if (_state.Operation && _state.Operation->Method == u"PUT"_s && ErrorCode(*answer) == BindingChanged) {
            const auto expectation = Json::Parse<PutExpectation>(_state.Operation->Body);
            _state.RejectedFid = _state.Operation->Fid;
            _state.RejectedBindingId = expectation.expectedBindingId.value_or(QString());
            _state.RejectedGeneration = expectation.expectedGeneration.value_or(0);
        }
        _state.Operation.reset();
        _state.Binding.reset();
        _statusVerified = false;
        _state.NextStatusAt = EarliestStatus();
        Save();
        // A conflict sets a pause but does not raise _attempts, so it does not use up the retries.
        _retryAfter = std::max(EarliestStatus(), Now() + RefusalPause);
        return false;
    }
    // Repeating the same request would not help with these, so passes stop until SetSession clears
    // the flag. 408 and 429 are passing conditions and back off like a server error.
    if (status >= 400 && status <= 499 && status != 408 && status != 429) {
        _terminal = true;
        Log::Warning(u"[Firebase] Push sync stopped (HTTP %1); check v2 rollout/authentication."_s.arg(status));
        return false;
    }
    BackOff(answer);
    return false;
}

void FirebasePushRegistration::BackOff(const std::optional<HttpResponse>& answer) {
    ++_attempts;
    const Instant now = Now();
    _retryAfter = now + RetryDelay(_attempts) + FromSeconds(_jitter());
    if (answer) {
        // The server's time can only lengthen the wait: with 10 s worked out here, a wish for 60 s
        // gives 60 and one for 5 s stays at 10.
        _retryAfter = std::max(_retryAfter, RetryAfterOf(*answer, now));
    }
}

void FirebasePushRegistration::ResetRetry() {
    _attempts = 0;
    _retryAfter = {};
}

void FirebasePushRegistration::RecordStatus(const PushRegistrationStatus& status, bool clearFailures) {
    _state.Binding = status;
    if (clearFailures) {
        ResetRetry();
    }
    _statusVerified = true;
    // The random part spreads the checks: 0.5 adds half of StatusSpread. A later time named by the
    // server wins, an earlier one does not.
    _state.NextStatusAt =
        std::max(Now() + FromSeconds(StatusSeconds + StatusSpread * _jitter()), status.nextCheckAt.value_or(Instant()));
    Save();
}

Instant FirebasePushRegistration::EarliestStatus() const {
    return _state.LastStatusAt + StatusSpacing;
}

void FirebasePushRegistration::Save() {
    _storage->Save(_state);
}

void FirebasePushRegistration::Dispose() {
    _disposed = true;
    // Outdates the running pass as a new session would; it stops at its next check, and its scope
    // guard still puts the client's flag back.
    ++_revision;
}
