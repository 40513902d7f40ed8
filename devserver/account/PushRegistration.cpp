/*
 * Answers the requests by which a device's installation is tied to a coach and to the registration
 * id that pushes go to. A device first posts a claim, then redeems it with a PUT, which writes the
 * binding; later PUTs without a claim refresh it. Refreshing, withdrawing, probing and completing
 * a recovery go through `ExpectedBinding`, which refuses a caller whose binding id or generation
 * is out of date. The state is in the world's push registry, and a probe also queues a push in
 * `outgoingPushes`. The functions at the end are controls for tests.
 */
#include "devserver/account/PushRegistration.h"

#include "devserver/DevServer.h"
#include "devserver/Routes.h"
#include "devserver/http/Router.h"
#include "devserver/http/Wire.h"
#include "devserver/world/World.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUuid>

namespace devserver {
namespace {

const QString Resource = u"/api/v2/me/push-registration"_s;
const QString BindingChanged = u"PUSH_BINDING_CHANGED"_s;
// The end is exclusive: a claim made at 12:00 is refused by `Bind` from 12:10 on.
constexpr auto ClaimLifetime = 10min;
constexpr auto NextCheck = 5min;

QString NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A body that isn't a JSON object comes out as an empty object, so its fields then count as
// missing.
QJsonObject Body(const Call& call) {
    return QJsonDocument::fromJson(call.request.body).object();
}

/// A generation that the body names, or none when it gives null.
std::optional<qint64> Generation(const Call& call, const char* name) {
    // A missing field is undefined in Qt, not null, so it falls through to the refusal below; a
    // client without a generation has to send an explicit null.
    const QJsonValue value = Body(call).value(QLatin1String(name));
    if (value.isNull()) {
        return std::nullopt;
    }
    if (!value.isDouble()) {
        throw Refusal{400, u"invalid_request"_s, QJsonObject{{"field", name}}};
    }
    return value.toInteger();
}

// An empty id means "none" in the registry but goes out as JSON null.
QJsonValue WireId(const QString& id) {
    return id.isEmpty() ? QJsonValue() : QJsonValue(id);
}

// Looks the installation up and describes it from the caller's side. A binding that belongs to
// another coach gives away nothing but `not_current`: neither its id nor its generation is in the
// answer.
QJsonObject StatusOf(const Call& call, const QString& installationId) {
    const auto found = call.world.push.bindings.constFind(installationId);
    if (found == call.world.push.bindings.cend()) {
        return {{"state", "missing"}, {"binding_saved", false}, {"eligible_for_send", false}};
    }
    const PushBinding& binding = *found;
    if (binding.coachId != call.Caller().id) {
        return {{"state", "not_current"}, {"binding_saved", false}, {"eligible_for_send", false}};
    }
    // A recovery is pending for as long as its id is set; no separate flag has to be kept in step.
    const bool isRecovering = !binding.recoveryId.isEmpty();
    // Quarantine hides a pending recovery in `state`, though the `recovery` object is still filled
    // in. Either of the two makes the binding ineligible for sends.
    QJsonObject status{
        {"binding_id", binding.bindingId},
        {"generation", binding.generation},
        {"state", binding.isQuarantined ? "quarantined"
                  : isRecovering        ? "refresh_required"
                                        : "bound"},
        {"eligible_for_send", !binding.isQuarantined && !isRecovering},
        {"binding_saved", true},
        {"last_seen_at", WireTime(binding.lastSeenAt)},
        {"evidence", QJsonObject{{"provider_accepted_at", WireTime(binding.providerAcceptedAt)},
                                 {"client_received_at", WireTime(binding.clientReceivedAt)}}},
        {"recovery", isRecovering ? QJsonValue(QJsonObject{{"id", binding.recoveryId},
                                                           {"action", "refresh_messaging"},
                                                           {"reason", "FCM_UNREGISTERED"},
                                                           {"not_before", WireTime(binding.recoveryNotBefore)}})
                                  : QJsonValue()},
        {"last_completed_recovery_id", WireId(binding.lastCompletedRecoveryId)},
        {"next_check_at", WireTime(call.now.addSecs(std::chrono::seconds(NextCheck).count()))},
        {"reason", isRecovering ? QJsonValue("FCM_UNREGISTERED") : QJsonValue()},
    };
    return status;
}

/// The caller's binding of the installation, as the body expects it to be.
PushBinding& ExpectedBinding(const Call& call, const QString& bindingId, std::optional<qint64> generation) {
    const auto found = call.world.push.bindings.find(call.Text("installation_id"));
    // An absent generation equals no number, so a null in the body is refused like a wrong one.
    // All the mismatches share one answer, and the client can't tell which of them it met.
    if (found == call.world.push.bindings.end() || found->coachId != call.Caller().id ||
        found->bindingId != bindingId || found->generation != generation) {
        throw Refusal{409, BindingChanged};
    }
    return *found;
}

/// Answers a repeat of a keyed request as the first time; the same key with another request is refused.
Router::Handler Idempotent(Router::JsonHandler handler) {
    // Wraps a handler that returns JSON into one that returns the whole response, because a replay
    // has to restore the status too.
    return [handler = std::move(handler)](const Call& call) {
        const QString key = call.request.headers.value(u"idempotency-key"_s);
        if (key.isEmpty()) {
            return ErrorResponse({400, u"IDEMPOTENCY_KEY_REQUIRED"_s});
        }
        // The body is compared as text, so the same JSON with other spacing or key order counts as
        // another request.
        const QString request =
            call.request.method + u' ' + call.request.path + u' ' + QString::fromUtf8(call.request.body);
        const QString coachId = call.Caller().id;
        // Keys are shared by all coaches: a key that one coach has used gets a 422 for another,
        // even with an identical request.
        if (const auto replay = call.world.push.replays.constFind(key); replay != call.world.push.replays.cend()) {
            if (replay->coachId != coachId || replay->request != request) {
                return ErrorResponse({422, u"IDEMPOTENCY_KEY_REUSED"_s});
            }
            Response again = JsonResponse(QJsonDocument::fromJson(replay->body.toUtf8()).object());
            // The stored answer may be a refusal, so its status has to replace the one that
            // `JsonResponse` set.
            again.status = replay->status;
            return again;
        }
        Response response;
        try {
            // Refusals are turned into responses here so that they are stored as well. A PUT that
            // got a 409 gets it again under the same key, even if the binding would match by now;
            // a new attempt needs a new key.
            response = JsonResponse(handler(call));
        } catch (const Refusal& refusal) {
            response = ErrorResponse(refusal);
        }
        call.world.push.replays.insert(key, {coachId, request, response.status, QString::fromUtf8(response.body)});
        return response;
    };
}

QJsonValue Status(const Call& call) {
    const QString installationId = call.Parameter("installation_id");
    // The null UUID stands both for text that can't be parsed and for the all-zero id, so both are
    // refused.
    if (QUuid::fromString(installationId).isNull()) {
        throw Refusal{400, u"invalid_request"_s, QJsonObject{{"field", "installation_id"}}};
    }
    return StatusOf(call, installationId);
}

// Leaves any present binding alone until the claim is redeemed. Each call adds a claim under a new
// id, so several may be open for one installation.
QJsonValue Claim(const Call& call) {
    const QString claimId = NewId();
    const QDateTime expiresAt = call.now.addSecs(std::chrono::seconds(ClaimLifetime).count());
    call.world.push.claims.insert(claimId,
                                  {call.Caller().id, call.Text("installation_id"), call.Text("fid"), expiresAt});
    return QJsonObject{{"claim_id", claimId}, {"expires_at", WireTime(expiresAt)}};
}

QJsonValue Bind(const Call& call) {
    const QString installationId = call.Text("installation_id");
    const QString fid = call.Text("fid");
    const QString claimId = call.OptionalText("claim_id");
    auto& bindings = call.world.push.bindings;
    // Without a claim this is a refresh: it confirms a binding that the client already knows and
    // moves only `lastSeenAt`, not the generation. A changed registration id can't come in this
    // way and needs a claim.
    if (claimId.isEmpty()) {
        PushBinding& binding =
            ExpectedBinding(call, call.OptionalText("expected_binding_id"), Generation(call, "expected_generation"));
        if (binding.fid != fid) {
            throw Refusal{409, BindingChanged};
        }
        binding.lastSeenAt = call.now;
        return StatusOf(call, installationId);
    }
    // An unknown id gives a default claim, whose empty coach id doesn't match the caller.
    const PushClaim claim = call.world.push.claims.value(claimId);
    if (claim.coachId != call.Caller().id || claim.installationId != installationId || claim.fid != fid ||
        call.now >= claim.expiresAt) {
        throw Refusal{409, u"PUSH_CLAIM_INVALID"_s};
    }
    // A claim is good for one PUT. A repeat with the same Idempotency-Key is answered from the
    // replays and doesn't get here; one with a new key finds no claim.
    call.world.push.claims.remove(claimId);
    // For a new installation this adds an empty binding with generation 0, which counts as a
    // takeover and ends up with generation 1.
    PushBinding& binding = bindings[installationId];
    const bool isTakeover = binding.coachId != claim.coachId || binding.bindingId.isEmpty();
    // The new value is complete before it is assigned, so the reads of `binding` still see the old
    // one. At generation 3, the same coach keeps the binding id and gets 4; another coach gets a
    // new id, also with 4. Fields not named here return to their defaults, which drops a pending
    // recovery, a quarantine and the delivery evidence.
    binding = {.coachId = claim.coachId,
               .fid = fid,
               .bindingId = isTakeover ? NewId() : binding.bindingId,
               .generation = binding.generation + 1,
               .lastCompletedRecoveryId = isTakeover ? QString() : binding.lastCompletedRecoveryId,
               .lastSeenAt = call.now};
    return StatusOf(call, installationId);
}

QJsonValue Withdraw(const Call& call) {
    // Called for its check alone: it throws before anything is removed. A later claim starts over
    // with a new binding id and generation 1.
    ExpectedBinding(call, call.Text("binding_id"), Generation(call, "expected_generation"));
    call.world.push.bindings.remove(call.Text("installation_id"));
    return QJsonObject{};
}

// Leaves out the nonce, which travels in the push's data. Times not yet set belong to receipts
// that haven't come.
QJsonObject ProbeDocument(const QString& probeId, const PushProbe& probe) {
    return {
        {"probe_id", probeId},
        {"binding_id", probe.bindingId},
        {"generation", probe.generation},
        {"sent_at", WireTime(probe.sentAt)},
        {"received_at", WireTime(probe.receivedAt)},
        {"opened_at", WireTime(probe.openedAt)},
    };
}

QJsonValue SendProbe(const Call& call) {
    const QString installationId = call.Text("installation_id");
    PushBinding& binding = ExpectedBinding(call, call.Text("binding_id"), Generation(call, "expected_generation"));
    const QString probeId = NewId();
    const QString nonce = QString::fromLatin1(
        QCryptographicHash::hash((probeId + installationId).toUtf8(), QCryptographicHash::Sha256).toHex());
    // Copies the binding's id and generation as they are now, so that receipts are checked against
    // what was sent even if the binding moves on.
    const PushProbe probe{call.Caller().id, installationId, binding.bindingId, binding.generation, nonce, call.now};
    call.world.push.probes.insert(probeId, probe);
    // Queueing the push counts as the provider's acceptance, so both happen at the same moment.
    binding.providerAcceptedAt = call.now;
    call.world.outgoingPushes.append({.fid = binding.fid,
                                      .data = {{u"type"_s, u"push_registration_probe"_s},
                                               {u"probe_id"_s, probeId},
                                               {u"binding_id"_s, binding.bindingId},
                                               {u"generation"_s, QString::number(binding.generation)},
                                               {u"receipt_nonce"_s, nonce}}});
    return ProbeDocument(probeId, probe);
}

// Another coach's probe gets the same 404 as an unknown one.
const PushProbe& OwnProbe(const Call& call, const QString& probeId) {
    const auto found = call.world.push.probes.constFind(probeId);
    if (found == call.world.push.probes.cend() || found->coachId != call.Caller().id) {
        throw Refusal{404, u"PUSH_PROBE_NOT_FOUND"_s};
    }
    return *found;
}

QJsonValue ReadProbe(const Call& call) {
    const QString probeId = call.Argument("probe");
    return ProbeDocument(probeId, OwnProbe(call, probeId));
}

QJsonValue Receipt(const Call& call) {
    const QString probeId = call.Text("probe_id");
    const QString event = call.Text("event");
    const PushProbe& own = OwnProbe(call, probeId);
    // The receipt has to repeat what the push carried. The generation is compared with the
    // probe's, not the binding's, so a late receipt still counts after a refreshed claim.
    if (own.bindingId != call.Text("binding_id") || own.generation != Generation(call, "generation") ||
        own.nonce != call.Text("nonce") || (event != u"received"_s && event != u"opened"_s)) {
        throw Refusal{400, u"PUSH_RECEIPT_INVALID"_s};
    }
    PushProbe& probe = call.world.push.probes[probeId];
    QDateTime& at = event == u"received"_s ? probe.receivedAt : probe.openedAt;
    // The first receipt of each kind sets its time; repeats leave it as it was.
    if (!at.isValid()) {
        at = call.now;
    }
    // The binding may have been withdrawn or taken over since the probe went out; its evidence is
    // then left alone. Unlike the probe's times, this one moves with each receipt, "opened"
    // included.
    if (const auto binding = call.world.push.bindings.find(probe.installationId);
        binding != call.world.push.bindings.end() && binding->bindingId == probe.bindingId) {
        binding->clientReceivedAt = call.now;
    }
    return ProbeDocument(probeId, probe);
}

QJsonValue CompleteRecovery(const Call& call) {
    const QString installationId = call.Text("installation_id");
    PushBinding& binding = ExpectedBinding(call, call.Text("binding_id"), Generation(call, "expected_generation"));
    // The empty check comes first so that an empty recovery id in the body can't match a binding
    // that has no order.
    if (binding.recoveryId.isEmpty() || binding.recoveryId != call.Text("recovery_id")) {
        throw Refusal{409, u"PUSH_RECOVERY_NOT_PENDING"_s};
    }
    if (!call.world.push.ignoresRecoveryCompletions) {
        // The order's id is copied before it is cleared, so that the status can name it as
        // completed. The generation goes up, say from 4 to 5, and the client has to take the new
        // one from the answer for its next request.
        binding.fid = call.Text("fid");
        binding.lastCompletedRecoveryId = binding.recoveryId;
        binding.recoveryId.clear();
        binding.recoveryNotBefore = {};
        binding.generation += 1;
        binding.lastSeenAt = call.now;
    }
    return StatusOf(call, installationId);
}

} // namespace

void AddPushRegistrationRoutes(Router& router) {
    router.Add(u"GET "_s + Resource, Status);
    // The two wrapped handlers build their own responses and hence go in through `AddRaw`; the
    // others return JSON.
    router.AddRaw(u"POST "_s + Resource + u"/claims"_s, Idempotent(Claim));
    router.AddRaw(u"PUT "_s + Resource, Idempotent(Bind));
    router.Add(u"DELETE "_s + Resource, Withdraw);
    router.Add(u"POST "_s + Resource + u"/probes"_s, SendProbe);
    router.Add(u"GET "_s + Resource + u"/probes/{probe}"_s, ReadProbe);
    router.Add(u"POST "_s + Resource + u"/receipts"_s, Receipt);
    router.Add(u"POST "_s + Resource + u"/recovery/complete"_s, CompleteRecovery);
}

void FailPushRegistration(DevServer& server, int count, int status, const QString& retryAfter) {
    Response failure = ErrorResponse({status, status == 429 ? u"rate_limited"_s : u"internal_error"_s});
    if (!retryAfter.isEmpty()) {
        failure.headers.insert(u"Retry-After"_s, retryAfter);
    }
    // Queues one override for each request that is to fail; a count of 0 queues none.
    for (int failed = 0; failed < count; ++failed) {
        server.Override({}, Resource, failure);
    }
}

// The id and the coach stay the same: a client that expects generation 3 now meets 4 and gets
// `PUSH_BINDING_CHANGED`. The installation should be bound already, since the lookup adds an empty
// binding for an unknown id.
void MoveOnPushBinding(DevServer& server, const QString& installationId) {
    server.State().push.bindings[installationId].generation += 1;
}

// Leaves the generation alone, so the device can complete the order with the one it knows. A
// second call replaces the order, and completing the earlier id is then refused.
void RequirePushRecovery(DevServer& server, const QString& installationId) {
    PushBinding& binding = server.State().push.bindings[installationId];
    binding.recoveryId = NewId();
    binding.recoveryNotBefore = server.Now();
}

} // namespace devserver
