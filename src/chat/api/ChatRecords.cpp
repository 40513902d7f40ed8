/*
 * Reads the notification preferences strictly, first into optional members and then demanding that
 * each one is present.
 */
#include "chat/api/ChatRecords.h"

#include "platform/core/Strings.h"

namespace {

/// The preferences as they came, each member present or not.
struct PreferencesAnswer {
    std::optional<bool> chatEnabled;
    std::optional<bool> generalEnabled;

    // Borrows the record's field list, so the JSON names stay in one place; this needs both types
    // to name their members alike.
    static void Fields(auto& field, auto& self) { ChatNotificationPreferencesDto::Fields(field, self); }
};

bool Required(const std::optional<bool>& member, const char* name) {
    if (!member) {
        throw JsonError(u"The member \"%1\" is required."_s.arg(QLatin1StringView(name)));
    }
    return *member;
}

} // namespace

ChatNotificationPreferencesDto ChatNotificationPreferencesDto::Parse(const QString& text) {
    // Read straight into the record, a missing member would pass unnoticed as its default, true.
    const auto answer = Json::Parse<PreferencesAnswer>(text);
    return {.chatEnabled = Required(answer.chatEnabled, "chat_enabled"),
            .generalEnabled = Required(answer.generalEnabled, "general_enabled")};
}
