/*
 * Finds or replaces a header in a list of pairs by comparing names without regard to case.
 */
#include "platform/net/HttpClient.h"

std::optional<QString> FindHeader(const HttpHeaders& headers, const QString& name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

void SetHeader(HttpHeaders& headers, const QString& name, const QString& value) {
    // All matches go, so one entry remains, at the list's end.
    headers.removeIf([&name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.emplace_back(name, value);
}
