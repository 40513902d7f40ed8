#pragma once

#include "devserver/Literals.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace devserver {

class DevServer;

/// A coach's report of another coach ("user") or of a message, for the moderators.
struct ChatReport {
    /// The reporter's own id of the report, which makes a repeat of it answer the same report.
    QString clientReportId;
    QString id;
    QString targetKind;
    QString targetId;
    QString reasonCode;
    QString description;
    /// The message's version that the reporter saw; none for a coach.
    std::optional<int> expectedVersion;
    QDateTime at;

    static void Fields(auto& field, auto& self) {
        field("clientReportId", self.clientReportId);
        field("id", self.id);
        field("targetKind", self.targetKind);
        field("targetId", self.targetId);
        field("reasonCode", self.reasonCode);
        field("description", self.description);
        field("expectedVersion", self.expectedVersion);
        field("at", self.at);
    }
};

// For a test.

/// The next `count` reads of the reasons, whatever the scope, answer 503.
void FailReportReasons(DevServer& server, int count = 1);
/// The next `count` reports answer 503 and keep nothing.
void FailReports(DevServer& server, int count = 1);

} // namespace devserver
