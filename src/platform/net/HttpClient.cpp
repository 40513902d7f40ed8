#include "platform/net/HttpClient.h"

std::optional<QString> FindHeader(const HttpHeaders& headers, const QString& name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}
