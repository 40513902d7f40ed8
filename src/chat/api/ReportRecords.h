#pragma once

#include "platform/json/Json.h"

/// A reason for which a coach may report a user or a message.
struct ReportReasonDto {
    /// Sent back as the report's `reason_code`.
    QString code;
    /// The Persian label shown.
    QString title;
    /// The kind of target that it applies to.
    QString scope;

    static void Fields(auto& field, auto& self) {
        field("code", self.code);
        field("title", self.title);
        field("scope", self.scope);
    }
};

struct ReasonsDto {
    std::optional<QList<ReportReasonDto>> items;

    static void Fields(auto& field, auto& self) { field("items", self.items); }
};
