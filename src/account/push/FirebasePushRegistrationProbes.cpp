// Delivery probes and their receipts, topics, the end of a session and the retry on return.

#include "account/push/FirebasePushRegistration.h"
#include "account/push/PushRegistrationRules.h"
#include "platform/async/FirstOf.h"
#include "platform/json/Json.h"

#include <QScopeGuard>

#include <algorithm>

using namespace PushRegistrationRules;

namespace {

// Stores the receipts of incoming probe pushes and posts them later, asks the server for probes,
// applies the wanted topics and withdraws the binding as a session ends. QueueProbeReceipt and
// SetTopic only change `_state` and save it; SyncReceiptsAsync and SyncTopicsAsync do the sending,
// each over a snapshot, because the stored lists can change while a send is awaited. Both take the
// revision of the session that they work for and stop before the next item once Current(revision)
// is false.
const QString ProbeType = u"push_registration_probe"_s;
constexpr qsizetype NonceLength = 64;
constexpr qsizetype MaxReceipts = 20;
constexpr int MaxReceiptAttempts = 3;
constexpr TimeSpan ReceiptLifetime = 2min;
constexpr TimeSpan EndSessionPatience = 3s;

HttpResponse NotAnswered(const QString& reason) {
    return {.ErrorMessage = reason};
}

/// Decimal digits alone, no sign or space, above 0.
std::optional<qint64> PositiveGeneration(const QString& text) {
    // toLongLong alone would also take "+5" or " 5 ", so the characters are checked first.
    if (text.isEmpty() || !std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    // Overflow clears isNumber, so "9223372036854775808" gives nothing, as "0" does; "007" gives
    // 7.
    return isNumber && value > 0 ? std::optional(value) : std::nullopt;
}

} // namespace

// Posts a new probe for the current binding, or gets the one named by `probeId`. A refusal is a
// response with only an error message, returned before anything is sent.
Task<HttpResponse> FirebasePushRegistration::RequestProbeAsync(std::optional<QString> probeId) {
    const std::optional<PushRegistrationStatus>& binding = _state.Binding;
    if (!_ready || _disposed || _sending || !HasPlayer() || !_statusVerified || !binding || binding->state != Bound ||
        (probeId && !IsValidId(*probeId))) {
        co_return NotAnswered(u"push_binding_not_ready"_s);
    }
    const auto self = shared_from_this();
    const qint64 revision = _revision;
    // Nothing is awaited between the test of `_sending` and this line, so two calls can't both
    // pass. The guard clears the flag on a throw too, and `self` keeps the object alive until
    // then.
    _sending = true;
    const auto end = qScopeGuard([this] { _sending = false; });
    const QString probes = Endpoint + u"/probes"_s;
    const HttpResponse answer =
        probeId ? co_await SendAsync(probes + u'/' + *probeId, u"GET"_s, std::nullopt, std::nullopt, revision)
                : co_await SendAsync(probes, u"POST"_s,
                                     Json::Serialize(PushBindingBody{.installationId = _state.InstallationId,
                                                                     .bindingId = binding->bindingId,
                                                                     .expectedGeneration = binding->generation}),
                                     std::nullopt, revision);
    co_return Current(revision) ? answer : NotAnswered(u"session_changed"_s);
}

// Reads the push's data strictly: one bad or absent value drops the whole receipt without an
// error.
void FirebasePushRegistration::QueueProbeReceipt(const std::optional<QMap<QString, QString>>& data, bool opened) {
    if (!data || _disposed || data->value(u"type"_s) != ProbeType) {
        return;
    }
    const QString probeId = data->value(u"probe_id"_s);
    const QString bindingId = data->value(u"binding_id"_s);
    const std::optional<qint64> generation = PositiveGeneration(data->value(u"generation"_s));
    const QString nonce = data->value(u"receipt_nonce"_s);
    // A push can come while no session is open; it is then credited to the last player, and
    // SyncReceiptsAsync drops it if another one holds the session by then.
    const QString player = HasPlayer() ? *_userId : _state.UserId;
    if (!IsValidId(probeId) || !IsValidId(bindingId) || !generation || nonce.size() != NonceLength ||
        player.isEmpty()) {
        return;
    }
    const QString event = opened ? u"opened"_s : u"received"_s;
    // Before the expired ones go, so that an expired duplicate still blocks.
    if (std::ranges::any_of(_state.Receipts,
                            [&](const PushProbeReceipt& r) { return r.ProbeId == probeId && r.Event == event; })) {
        return;
    }
    const Instant now = Now();
    _state.Receipts.removeIf([now](const PushProbeReceipt& r) { return r.ExpiresAt <= now; });
    // When 20 unexpired receipts wait, the new one is dropped and the older ones stay.
    if (_state.Receipts.size() >= MaxReceipts) {
        return;
    }
    _state.Receipts.append({.UserId = player,
                            .ProbeId = probeId,
                            .BindingId = bindingId,
                            .Generation = *generation,
                            .Nonce = nonce,
                            .Event = event,
                            .ExpiresAt = now + ReceiptLifetime});
    Save();
}

// Looks at attempts and time only. An expired receipt can therefore be due, and the sync that
// follows removes it instead of sending it.
bool FirebasePushRegistration::ReceiptsDue() const {
    const Instant now = Now();
    return std::ranges::any_of(_state.Receipts, [now](const PushProbeReceipt& r) {
        return r.Attempts <= MaxReceiptAttempts && r.RetryAt <= now;
    });
}

Task<> FirebasePushRegistration::SyncReceiptsAsync(qint64 revision) {
    const QList<PushProbeReceipt> snapshot = _state.Receipts;
    for (const PushProbeReceipt& receipt : snapshot) {
        if (!Current(revision)) {
            co_return;
        }
        // Finds the stored entry again by its key after an await, when a position or reference
        // into `_state.Receipts` may no longer hold.
        const auto matches = [&receipt](const PushProbeReceipt& r) {
            return r.ProbeId == receipt.ProbeId && r.Event == receipt.Event;
        };
        const std::optional<PushRegistrationStatus>& binding = _state.Binding;
        // A receipt counts only for the exact binding it was made under: one of generation 4 is
        // removed once the binding is at 5.
        if (receipt.UserId != _userId.value_or(QString()) || receipt.ExpiresAt <= Now() || !binding ||
            binding->bindingId != receipt.BindingId || binding->generation != receipt.Generation) {
            _state.Receipts.removeIf(matches);
            Save();
            continue;
        }
        // Sent while Attempts is 0 to 3, so a failing receipt goes out at most four times; after
        // that it stays stored until it expires or RetryPending sets the count back.
        if (receipt.RetryAt > Now() || receipt.Attempts > MaxReceiptAttempts) {
            continue;
        }
        std::optional<HttpResponse> answer;
        try {
            answer = co_await SendAsync(Endpoint + u"/receipts"_s, u"POST"_s,
                                        Json::Serialize(PushReceiptBody{.probeId = receipt.ProbeId,
                                                                        .bindingId = receipt.BindingId,
                                                                        .generation = receipt.Generation,
                                                                        .nonce = receipt.Nonce,
                                                                        .event = receipt.Event}),
                                        std::nullopt, revision);
        } catch (const std::exception&) { // a failed send
        }
        // The session changed during the send: the receipt stays as it was, with no attempt
        // counted.
        if (!Current(revision)) {
            co_return;
        }
        const qint64 status = answer ? answer->StatusCode : 0;
        // A 404 is final and removes the receipt, as success does. 408, 429, 503 or a send that
        // threw, which counts as status 0, leave it for another try.
        if ((answer && answer->IsSuccess) || (status >= 400 && status <= 499 && status != 408 && status != 429)) {
            _state.Receipts.removeIf(matches);
        } else if (const auto kept = std::ranges::find_if(_state.Receipts, matches); kept != _state.Receipts.end()) {
            ++kept->Attempts;
            // The later of the client's own delay and the server's wish wins. ExpiresAt doesn't
            // move, so retries end with the receipt's two minutes.
            kept->RetryAt = Now() + RetryDelay(kept->Attempts) + FromSeconds(_jitter());
            if (answer) {
                kept->RetryAt = std::max(kept->RetryAt, RetryAfterOf(*answer, Now()));
            }
        }
        Save();
    }
}

// Stores the name as given; trimming only serves to refuse a blank one.
void FirebasePushRegistration::SetTopic(const QString& topic, bool subscribe) {
    if (!topic.trimmed().isEmpty()) {
        _state.Topics[topic] = subscribe;
        Save();
    }
}

// A topic not yet applied matches neither true nor false, so a stored false is sent as well.
bool FirebasePushRegistration::IsTopicApplied(const QString& topic, bool subscribe) const {
    const auto applied = _appliedTopics.constFind(topic);
    return applied != _appliedTopics.cend() && *applied == subscribe;
}

bool FirebasePushRegistration::TopicsApplied() const {
    return std::ranges::all_of(_state.Topics.asKeyValueRange(),
                               [this](const auto& entry) { return IsTopicApplied(entry.first, entry.second); });
}

Task<> FirebasePushRegistration::SyncTopicsAsync(qint64 revision) {
    const QMap<QString, bool> snapshot = _state.Topics;
    for (const auto& [topic, subscribe] : snapshot.asKeyValueRange()) {
        if (!Current(revision)) {
            co_return;
        }
        if (!IsTopicApplied(topic, subscribe)) {
            co_await _sdk->SetTopicAsync(topic, subscribe);
            // Noted only after the client has finished, so a throw leaves the topic to the next
            // sync. The value sent is noted, not the current wish: if true was sent and the wish
            // turned to false meanwhile, TopicsApplied stays false.
            _appliedTopics[topic] = subscribe;
        }
    }
}

Task<> FirebasePushRegistration::EndSessionAsync() {
    const auto self = shared_from_this();
    std::optional<Task<HttpResponse>> withdrawal;
    if (const std::optional<PushRegistrationStatus>& binding = _state.Binding;
        HasPlayer() && binding && IsValidId(binding->bindingId) && binding->generation >= 1) {
        // Handed over while the session still holds, so that it is sent although the session ends right after.
        try {
            withdrawal = _send(PushRegistrationRequest{
                .Path = QString(Endpoint),
                .Method = u"DELETE"_s,
                .Body = Json::Serialize(PushBindingBody{.installationId = _state.InstallationId,
                                                        .bindingId = binding->bindingId,
                                                        .expectedGeneration = binding->generation}),
                .IsSessionCurrent = SessionGuardOf(_revision)});
        } catch (const std::exception&) { // nothing to wait for
        }
    }
    // Reached even when the withdrawal could not be handed over, so a failing request never keeps
    // the session open.
    SetSession(std::nullopt, false);
    if (withdrawal) {
        try {
            // Waits for the answer or three seconds, whichever ends first.
            co_await FirstOf(std::move(*withdrawal), [this] { return _delay(EndSessionPatience); });
        } catch (const std::exception&) { // its answer is not used
        }
    }
}

// Lets receipts that ran out of attempts go again, though each still waits for its RetryAt.
// Nothing is saved here; the next Save writes it.
void FirebasePushRegistration::RetryPending() {
    _state.NextStatusAt = {};
    _statusVerified = false;
    _attempts = 0;
    for (PushProbeReceipt& receipt : _state.Receipts) {
        receipt.Attempts = 0;
    }
}
