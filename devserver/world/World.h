#pragma once

#include "devserver/Literals.h"
#include "devserver/world/Coach.h"

#include <QDateTime>

#include <deque>

namespace devserver {

struct Session {
    QString coachId;
    QString accessToken;
    QString refreshToken;
    QDateTime accessExpiresAt;
    QDateTime refreshExpiresAt;

    static void Fields(auto& field, auto& self) {
        field("coachId", self.coachId);
        field("accessToken", self.accessToken);
        field("refreshToken", self.refreshToken);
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
    /// A deque, so that a reference to a coach outlasts the arrival of others.
    std::deque<Coach> coaches;
    QList<Session> sessions;
    UpdateConfig update;

    Coach* FindCoach(const QString& deviceId);
    Coach& AddCoach(const QString& deviceId);

    static void Fields(auto& field, auto& self) {
        field("coaches", self.coaches);
        field("sessions", self.sessions);
        field("update", self.update);
    }
};

} // namespace devserver
