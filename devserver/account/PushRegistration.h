#pragma once

#include "devserver/Literals.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <optional>

namespace devserver {

class DevServer;

/// A push on its way to a device, waiting for the messaging channel to deliver it to the registration id.
struct OutgoingPush {
    QString fid;
    QMap<QString, QString> data;
    std::optional<QString> title;
    std::optional<QString> body;

    static void Fields(auto& field, auto& self) {
        field("fid", self.fid);
        field("data", self.data);
        field("title", self.title);
        field("body", self.body);
    }
};

/// The server's binding of one installation to a coach and a registration id ("fid").
struct PushBinding {
    QString coachId;
    QString fid;
    QString bindingId;
    qint64 generation = 0;
    /// A refresh of the device's messaging client that the server has ordered, until the device completes it.
    QString recoveryId;
    QDateTime recoveryNotBefore;
    QString lastCompletedRecoveryId;
    bool isQuarantined = false;
    QDateTime lastSeenAt;
    QDateTime providerAcceptedAt;
    QDateTime clientReceivedAt;

    static void Fields(auto& field, auto& self) {
        field("coachId", self.coachId);
        field("fid", self.fid);
        field("bindingId", self.bindingId);
        field("generation", self.generation);
        field("recoveryId", self.recoveryId);
        field("recoveryNotBefore", self.recoveryNotBefore);
        field("lastCompletedRecoveryId", self.lastCompletedRecoveryId);
        field("isQuarantined", self.isQuarantined);
        field("lastSeenAt", self.lastSeenAt);
        field("providerAcceptedAt", self.providerAcceptedAt);
        field("clientReceivedAt", self.clientReceivedAt);
    }
};

/// A coach's claim on an installation, which a PUT turns into the binding.
struct PushClaim {
    QString coachId;
    QString installationId;
    QString fid;
    QDateTime expiresAt;

    static void Fields(auto& field, auto& self) {
        field("coachId", self.coachId);
        field("installationId", self.installationId);
        field("fid", self.fid);
        field("expiresAt", self.expiresAt);
    }
};

/// The first answer to a request with an Idempotency-Key, which a repeat of the same request gets again.
struct PushReplay {
    QString coachId;
    /// The method, the path and the body, as the first request had them.
    QString request;
    int status = 200;
    QString body;

    static void Fields(auto& field, auto& self) {
        field("coachId", self.coachId);
        field("request", self.request);
        field("status", self.status);
        field("body", self.body);
    }
};

/// A test push sent to a binding, and the device's receipts of it.
struct PushProbe {
    QString coachId;
    QString installationId;
    QString bindingId;
    qint64 generation = 0;
    QString nonce;
    QDateTime sentAt;
    QDateTime receivedAt;
    QDateTime openedAt;

    static void Fields(auto& field, auto& self) {
        field("coachId", self.coachId);
        field("installationId", self.installationId);
        field("bindingId", self.bindingId);
        field("generation", self.generation);
        field("nonce", self.nonce);
        field("sentAt", self.sentAt);
        field("receivedAt", self.receivedAt);
        field("openedAt", self.openedAt);
    }
};

/// What the push registration keeps, with the controls that tests set.
struct PushRegistry {
    /// By installation id.
    QMap<QString, PushBinding> bindings;
    /// By claim id.
    QMap<QString, PushClaim> claims;
    /// By Idempotency-Key.
    QMap<QString, PushReplay> replays;
    /// By probe id.
    QMap<QString, PushProbe> probes;
    /// For a test: a completed recovery is answered with the unchanged order, as though it hadn't arrived.
    bool ignoresRecoveryCompletions = false;

    static void Fields(auto& field, auto& self) {
        field("bindings", self.bindings);
        field("claims", self.claims);
        field("replays", self.replays);
        field("probes", self.probes);
        field("ignoresRecoveryCompletions", self.ignoresRecoveryCompletions);
    }
};

// For a test.

/// The next `count` requests of the resource answer `status`, with a Retry-After of `retryAfter` when it is given.
void FailPushRegistration(DevServer& server, int count = 1, int status = 503, const QString& retryAfter = {});
/// Another device took the binding over meanwhile: its generation moves on, so that a refresh is refused.
void MoveOnPushBinding(DevServer& server, const QString& installationId);
/// Orders the installation's device to refresh its messaging client, from now on.
void RequirePushRecovery(DevServer& server, const QString& installationId);

} // namespace devserver
