// The recovery that the server orders when the messaging client's registration id no longer reaches the device: a
// journal on the device carries it through crashes, phase by phase, and a budget keeps resets rare.

#include "account/push/FirebasePushRegistration.h"
#include "account/push/PushRegistrationRules.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

#include <stdexcept>

using namespace PushRegistrationRules;

namespace {

// Replaces the messaging client's registration id when the server orders it, and reports the new
// id back. RecoverAsync moves the journal in `_state.Recovery` from "command_received" through
// "unregistered" to "sdk_registered", saving each phase once its step is done, so a later call
// skips what is finished. FinishRecovery closes the journal after the server's acknowledgement,
// while AbandonRecovery drops it without one. After each await the journal is looked up again,
// because it may have been removed meanwhile.
const QString CommandReceived = u"command_received"_s;
const QString Unregistered = u"unregistered"_s;
const QString SdkRegistered = u"sdk_registered"_s;
const QString ServerCompleted = u"server_completed"_s;

constexpr TimeSpan BudgetWindow = 24h;
constexpr TimeSpan ResetSpacing = 15min;

bool IsActionable(const std::optional<PushRegistrationStatus>& status) {
    return status && status->state == RefreshRequired && status->recovery &&
           status->recovery->action == u"refresh_messaging"_s && status->recovery->reason == u"FCM_UNREGISTERED"_s;
}

} // namespace

void FirebasePushRegistration::Activate() {
    const std::optional<PushRecoveryJournal>& journal = _state.Recovery;
    // A recovery that has not got its new id yet keeps the client from registering by itself.
    _sdk->SetRegistrationOnInitEnabled(
        !journal ||
        ((journal->Phase == SdkRegistered || journal->Phase == ServerCompleted) && journal->PreviousAutoInit));
    _ready = true;
}

// `status` is taken by value because a reference could dangle once the coroutine is suspended.
Task<> FirebasePushRegistration::RecoverAsync(std::optional<PushRegistrationStatus> status, qint64 revision) {
    if (!_statusVerified || !IsActionable(status)) {
        co_return;
    }
    // An existing journal is kept. Its PreviousAutoInit was read before the steps below switch the
    // setting off; read again later, it would give false and the setting would stay off.
    if (!_state.Recovery) {
        _state.Recovery = PushRecoveryJournal{.InstallationId = _state.InstallationId,
                                              .UserId = _userId.value_or(QString()),
                                              .SessionRevision = revision,
                                              .BindingId = status->bindingId,
                                              .Generation = status->generation,
                                              .RecoveryId = status->recovery->id,
                                              .Phase = CommandReceived,
                                              .PreviousAutoInit = _sdk->RegistrationOnInitEnabled()};
        Save();
    }
    PushRecoveryJournal& journal = *_state.Recovery;
    // Too early is no failure: the journal stays, and a later call goes on from it.
    if (!Matches(*status, journal) || Now() < status->recovery->notBefore || Now() < _resetNotBefore) {
        co_return;
    }
    ++journal.RetryCount;
    journal.LastAttemptAt = Now();
    Save();

    if (journal.Phase == CommandReceived) {
        const Instant now = Now();
        _state.ResetAttempts.removeIf([now](Instant at) { return now - at >= BudgetWindow; });
        const QList<Instant>& resets = _state.ResetAttempts;
        if (resets.size() >= 2 || (resets.size() == 1 && now - resets.last() < ResetSpacing)) {
            // With one reset at 10:00, a try at 10:05 waits until 10:15. With two, at 08:00 and
            // 10:00, the next waits until 08:00 the following day.
            _resetNotBefore = resets.size() < 2 ? resets.last() + ResetSpacing : resets.first() + BudgetWindow;
            Log::Warning(u"[Firebase] Push reset budget reached; waiting before SDK recovery."_s);
            co_return;
        }
        // Counted and saved before the reset, so a crash in the middle of it still uses up budget.
        _state.ResetAttempts.append(now);
        Save();
        _sdk->SetRegistrationOnInitEnabled(false);
        Log::Info(u"[Firebase] Push recovery started (generation=%1)."_s.arg(journal.Generation));
        co_await _sdk->UnregisterAsync();
        // The journal is still there: only this flow or a stale check removes it, and a stale flow stops here.
        if (!_state.Recovery) {
            co_return;
        }
        // Saved before the session is checked, since the old id is gone from the device whichever
        // session is current.
        _state.Recovery->Phase = Unregistered;
        Save();
        if (!Current(revision)) {
            co_return;
        }
    }

    // Entered from the step above or directly on a resume. If registering throws, the phase stays,
    // and the next call registers without spending another reset.
    if (_state.Recovery && _state.Recovery->Phase == Unregistered) {
        _sdk->SetRegistrationOnInitEnabled(false);
        const QString fid = co_await RegisterAsync();
        if (!_state.Recovery) {
            co_return;
        }
        // The id and the phase are saved together, so a resume at "sdk_registered" has the id to
        // report.
        _state.Recovery->Fid = fid;
        _state.Recovery->Phase = SdkRegistered;
        Save();
        _sdkRegistered = true;
        _appliedTopics.clear(); // the new registration has no subscriptions
        _sdk->SetRegistrationOnInitEnabled(_state.Recovery->PreviousAutoInit);
        if (!Current(revision)) {
            co_return;
        }
        Log::Info(u"[Firebase] Push SDK recovery completed (generation=%1)."_s.arg(_state.Recovery->Generation));
    }

    if (!_state.Recovery || _state.Recovery->Phase != SdkRegistered || !Current(revision)) {
        co_return;
    }
    // A copy, as the journal may be removed during the send and the answer is compared with what
    // was sent.
    const PushRecoveryJournal sent = *_state.Recovery;
    _sdk->SetRegistrationOnInitEnabled(sent.PreviousAutoInit);
    const HttpResponse answer =
        co_await SendAsync(Endpoint + u"/recovery/complete"_s, u"POST"_s,
                           Json::Serialize(PushRecoveryCompleteBody{.installationId = _state.InstallationId,
                                                                    .bindingId = sent.BindingId,
                                                                    .expectedGeneration = sent.Generation,
                                                                    .recoveryId = sent.RecoveryId,
                                                                    .fid = sent.Fid}),
                           std::nullopt, revision);
    // The phase is still "sdk_registered" here, so the next call only repeats the report.
    if (!Current(revision) || !Accept(answer)) {
        co_return;
    }
    const PushRegistrationStatus completed = ParseStatus(answer);
    const bool isAcknowledged = IsAcknowledged(completed, sent);
    RecordStatus(completed, isAcknowledged);
    if (!isAcknowledged) {
        throw std::runtime_error("Push recovery completion not acknowledged.");
    }
    // Must come before FinishRecovery, which compares it with `_fid`.
    _state.BoundFid = sent.Fid;
    FinishRecovery();
    // The journal is gone by now, so a further order opens a new one, under the same reset budget.
    if (completed.state == RefreshRequired) {
        co_await RecoverAsync(completed, revision);
    } else if (completed.state == Bound) {
        co_await SyncTopicsAsync(revision);
    }
}

// Needs a journal. The first save marks it completed, so that after a crash before the second,
// Activate restores the earlier setting.
void FirebasePushRegistration::FinishRecovery() {
    _state.Recovery->Phase = ServerCompleted;
    Save();
    _sdk->SetRegistrationOnInitEnabled(_state.Recovery->PreviousAutoInit);
    _state.Recovery.reset();
    _sdkRegistered = _fid.has_value();
    if (_state.BoundFid != _fid.value_or(QString())) {
        _state.NextStatusAt = {};
    }
    Save();
    Log::Info(u"[Firebase] Push recovery acknowledged (generation=%1)."_s.arg(
        _state.Binding ? _state.Binding->generation : 0));
}

// Needs a journal. ResetAttempts is left alone, so an abandoned recovery still counts against the
// budget.
void FirebasePushRegistration::AbandonRecovery() {
    _sdk->SetRegistrationOnInitEnabled(_state.Recovery->PreviousAutoInit);
    _state.Recovery.reset();
    _sdkRegistered = false;
    Save();
}
