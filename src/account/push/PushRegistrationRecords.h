#pragma once

#include "foundation/http/ApiCall.h"
#include "foundation/http/HttpResponse.h"
#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/time/Instant.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The records of the push registration: what this installation keeps on the device, and what travels on the server's
// resource. The device's records spell their members as the file does; the server's answers are read by wire name.

/// A GUID in any of its usual forms, and not the all-zero one.
inline bool IsValidId(const QString& text) {
    const std::optional<QUuid> id = ParseGuid(text);
    return id && !id->isNull();
}

struct PushRegistrationEvidence {
    std::optional<Instant> providerAcceptedAt;
    std::optional<Instant> clientReceivedAt;

    static void Fields(auto& field, auto& self) {
        field("provider_accepted_at", self.providerAcceptedAt);
        field("client_received_at", self.clientReceivedAt);
    }
};

/// The server's order to refresh the messaging client. Only "refresh_messaging" for "FCM_UNREGISTERED" is acted on.
struct PushRecoveryCommand {
    QString id;
    QString action;
    QString reason;
    Instant notBefore;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("action", self.action);
        field("reason", self.reason);
        field("not_before", self.notBefore);
    }
};

/// The server's binding of this installation, as the status, every PUT and a recovery's completion answer it.
struct PushRegistrationStatus {
    QString bindingId;
    qint64 generation = 0;
    /// "not_current", "missing", "bound", "refresh_required" or "quarantined".
    QString state;
    bool eligibleForSend = false;
    bool bindingSaved = false;
    std::optional<Instant> lastSeenAt;
    std::optional<PushRegistrationEvidence> evidence;
    std::optional<PushRecoveryCommand> recovery;
    QString lastCompletedRecoveryId;
    std::optional<Instant> nextCheckAt;
    QString reason;

    static void Fields(auto& field, auto& self) {
        field("binding_id", self.bindingId);
        field("generation", self.generation);
        field("state", self.state);
        field("eligible_for_send", self.eligibleForSend);
        field("binding_saved", self.bindingSaved);
        field("last_seen_at", self.lastSeenAt);
        field("evidence", self.evidence);
        field("recovery", self.recovery);
        field("last_completed_recovery_id", self.lastCompletedRecoveryId);
        field("next_check_at", self.nextCheckAt);
        field("reason", self.reason);
    }
};

struct ClaimReply {
    QString claimId;
    Instant expiresAt;

    static void Fields(auto& field, auto& self) {
        field("claim_id", self.claimId);
        field("expires_at", self.expiresAt);
    }
};

struct ErrorReply {
    QString code;

    static void Fields(auto& field, auto& self) { field("code", self.code); }
};

/// What a stored PUT expected of the binding, read back from its body.
struct PutExpectation {
    std::optional<QString> expectedBindingId;
    std::optional<qint64> expectedGeneration;

    static void Fields(auto& field, auto& self) {
        field("expected_binding_id", self.expectedBindingId);
        field("expected_generation", self.expectedGeneration);
    }
};

// The bodies of the requests, with their members in this order and nulls written.

struct PushClaimBody {
    QString installationId;
    QString fid;

    static void Fields(auto& field, auto& self) {
        field("installation_id", self.installationId);
        field("fid", self.fid);
    }
};

/// A bind after a claim names the claim; a refresh, the binding that it expects.
struct PushPutBody {
    QString installationId;
    QString fid;
    std::optional<QString> claimId;
    std::optional<QString> expectedBindingId;
    std::optional<qint64> expectedGeneration;

    static void Fields(auto& field, auto& self) {
        field("installation_id", self.installationId);
        field("fid", self.fid);
        field("claim_id", self.claimId);
        field("expected_binding_id", self.expectedBindingId);
        field("expected_generation", self.expectedGeneration);
    }
};

/// The end of a session, and the request of a probe.
struct PushBindingBody {
    QString installationId;
    QString bindingId;
    qint64 expectedGeneration = 0;

    static void Fields(auto& field, auto& self) {
        field("installation_id", self.installationId);
        field("binding_id", self.bindingId);
        field("expected_generation", self.expectedGeneration);
    }
};

struct PushReceiptBody {
    QString probeId;
    QString bindingId;
    qint64 generation = 0;
    QString nonce;
    QString event;

    static void Fields(auto& field, auto& self) {
        field("probe_id", self.probeId);
        field("binding_id", self.bindingId);
        field("generation", self.generation);
        field("nonce", self.nonce);
        field("event", self.event);
    }
};

struct PushRecoveryCompleteBody {
    QString installationId;
    QString bindingId;
    qint64 expectedGeneration = 0;
    QString recoveryId;
    QString fid;

    static void Fields(auto& field, auto& self) {
        field("installation_id", self.installationId);
        field("binding_id", self.bindingId);
        field("expected_generation", self.expectedGeneration);
        field("recovery_id", self.recoveryId);
        field("fid", self.fid);
    }
};

/// The pending claim or PUT. It is sent again, body and key unchanged, until it is settled.
struct PushOperation {
    QString UserId;
    QString Path;
    QString Method;
    QString Body;
    QString Key;
    QString Fid;
    Instant CreatedAt;

    static void Fields(auto& field, auto& self) {
        field("UserId", self.UserId);
        field("Path", self.Path);
        field("Method", self.Method);
        field("Body", self.Body);
        field("Key", self.Key);
        field("Fid", self.Fid);
        field("CreatedAt", self.CreatedAt);
    }
};

/// A refresh of the messaging client that the server ordered, kept so that a crash resumes it at its phase.
struct PushRecoveryJournal {
    QString InstallationId;
    QString UserId;
    qint64 SessionRevision = 0;
    QString BindingId;
    qint64 Generation = 0;
    QString RecoveryId;
    /// "command_received", "unregistered", "sdk_registered" or "server_completed".
    QString Phase;
    QString Fid;
    bool PreviousAutoInit = false;
    int RetryCount = 0;
    Instant LastAttemptAt;

    static void Fields(auto& field, auto& self) {
        field("InstallationId", self.InstallationId);
        field("UserId", self.UserId);
        field("SessionRevision", self.SessionRevision);
        field("BindingId", self.BindingId);
        field("Generation", self.Generation);
        field("RecoveryId", self.RecoveryId);
        field("Phase", self.Phase);
        field("Fid", self.Fid);
        field("PreviousAutoInit", self.PreviousAutoInit);
        field("RetryCount", self.RetryCount);
        field("LastAttemptAt", self.LastAttemptAt);
    }
};

/// A receipt of a probe push, waiting to be sent.
struct PushProbeReceipt {
    QString UserId;
    QString ProbeId;
    QString BindingId;
    qint64 Generation = 0;
    QString Nonce;
    /// "received" or "opened".
    QString Event;
    Instant ExpiresAt;
    Instant RetryAt;
    int Attempts = 0;

    static void Fields(auto& field, auto& self) {
        field("UserId", self.UserId);
        field("ProbeId", self.ProbeId);
        field("BindingId", self.BindingId);
        field("Generation", self.Generation);
        field("Nonce", self.Nonce);
        field("Event", self.Event);
        field("ExpiresAt", self.ExpiresAt);
        field("RetryAt", self.RetryAt);
        field("Attempts", self.Attempts);
    }
};

/// Everything the registration keeps on the device, rewritten whole after every change.
struct FirebasePushState {
    QString InstallationId;
    qint64 SessionRevision = 0;
    /// The last player a session was opened for; ending a session keeps it.
    QString UserId;
    /// The registration id that the server last confirmed as bound.
    QString BoundFid;
    /// What the last PUT refused with "PUSH_BINDING_CHANGED" was made for and expected.
    QString RejectedFid;
    QString RejectedBindingId;
    qint64 RejectedGeneration = 0;
    std::optional<PushRegistrationStatus> Binding;
    std::optional<PushRecoveryJournal> Recovery;
    std::optional<PushOperation> Operation;
    /// When the messaging client was reset for a recovery: at most two in a day.
    QList<Instant> ResetAttempts;
    /// Desired subscriptions; an entry is never removed, only turned to false.
    QMap<QString, bool> Topics;
    QList<PushProbeReceipt> Receipts;
    Instant LastStatusAt;
    Instant NextStatusAt;

    /// With a new installation id.
    static FirebasePushState New();

    static void Fields(auto& field, auto& self) {
        field("InstallationId", self.InstallationId);
        field("SessionRevision", self.SessionRevision);
        field("UserId", self.UserId);
        field("BoundFid", self.BoundFid);
        field("RejectedFid", self.RejectedFid);
        field("RejectedBindingId", self.RejectedBindingId);
        field("RejectedGeneration", self.RejectedGeneration);
        field("Binding", self.Binding);
        field("Recovery", self.Recovery);
        field("Operation", self.Operation);
        field("ResetAttempts", self.ResetAttempts);
        field("Topics", self.Topics);
        field("Receipts", self.Receipts);
        field("LastStatusAt", self.LastStatusAt);
        field("NextStatusAt", self.NextStatusAt);
    }
};

/// A request as the registration hands it to its transport. The transport answers "session_changed" once
/// `IsSessionCurrent` turns false.
struct PushRegistrationRequest {
    QString Path;
    QString Method;
    std::optional<QString> Body;
    std::optional<QString> IdempotencyKey;
    SessionGuard IsSessionCurrent;
};
