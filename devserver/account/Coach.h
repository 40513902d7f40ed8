#pragma once

#include <QDateTime>

namespace devserver {

struct World;

/// A person who plays the game: their account, and nothing that a topic keeps of them.
struct Coach {
    QString id;
    QString deviceId;
    QString name;
    QString supportId;

    static void Fields(auto& field, auto& self) {
        field("id", self.id);
        field("deviceId", self.deviceId);
        field("name", self.name);
        field("supportId", self.supportId);
    }
};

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

Coach* FindCoach(World& world, const QString& deviceId);
/// Opens the account with the wallet that every new coach is given.
Coach& AddCoach(World& world, const QString& deviceId);

} // namespace devserver
