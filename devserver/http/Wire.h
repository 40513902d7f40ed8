/*
 * Shapes values for the JSON that goes to the client, with null in place of an invalid time or an
 * empty text.
 */
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace devserver {

/// ISO 8601 in UTC, or null for an invalid time.
inline QJsonValue WireTime(const QDateTime& time) {
    return time.isValid() ? QJsonValue(time.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

/// Null for an empty text.
inline QJsonValue WireText(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// Keeps two decimals: 71.236 becomes 71.24.
inline double WirePower(double power) {
    return std::round(power * 100) / 100;
}

QJsonArray ArrayOf(const auto& items, const auto& write) {
    QJsonArray array;
    for (const auto& item : items) {
        array.append(write(item));
    }
    return array;
}

// On a shared key the value from `more` wins. The object is taken by value, so the caller's own
// stays as it was.
inline QJsonObject Merged(QJsonObject object, const QJsonObject& more) {
    for (auto member = more.begin(); member != more.end(); ++member) {
        object.insert(member.key(), member.value());
    }
    return object;
}

} // namespace devserver
