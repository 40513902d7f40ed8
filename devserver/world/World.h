#pragma once

#include "devserver/Literals.h"
#include "devserver/market/Market.h"
#include "devserver/world/Coach.h"

#include <QDateTime>

#include <deque>

namespace devserver {

/// Tokens are kept as digests: the state file lies in the game's data folder.
struct Session {
    QString coachId;
    QString accessDigest;
    QString refreshDigest;
    QDateTime accessExpiresAt;
    QDateTime refreshExpiresAt;

    static QString Digest(const QString& token);

    static void Fields(auto& field, auto& self) {
        field("coachId", self.coachId);
        field("accessDigest", self.accessDigest);
        field("refreshDigest", self.refreshDigest);
        field("accessExpiresAt", self.accessExpiresAt);
        field("refreshExpiresAt", self.refreshExpiresAt);
    }
};

/// The version codes below which the game is offered an update, and must take it.
struct UpdateConfig {
    int lastVersion = 0;
    int forceVersion = 0;

    static void Fields(auto& field, auto& self) {
        field("lastVersion", self.lastVersion);
        field("forceVersion", self.forceVersion);
    }
};

/// Everything that the server remembers.
struct World {
    /// The same seed and the same requests give the same squads and results, also across a restart.
    quint32 seed = 1;
    /// A deque, so that a reference to a coach outlasts the arrival of others.
    std::deque<Coach> coaches;
    QList<Session> sessions;
    UpdateConfig update;
    /// By team instance id.
    QMap<QString, Market> markets;
    /// The port of the last run.
    int port = 0;

    Coach* FindCoach(const QString& deviceId);
    Coach& AddCoach(const QString& deviceId);

    static void Fields(auto& field, auto& self) {
        field("seed", self.seed);
        field("coaches", self.coaches);
        field("sessions", self.sessions);
        field("update", self.update);
        field("markets", self.markets);
        field("port", self.port);
    }
};

} // namespace devserver
