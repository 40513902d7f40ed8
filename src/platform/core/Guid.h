#pragma once

#include <QString>
#include <QUuid>

#include <optional>

/// Reads a GUID in each form that one is commonly written: bare digits, with hyphens, in braces or brackets, or as C's
/// initialiser, with white space around it, and inside the initialiser too.
std::optional<QUuid> ParseGuid(const QString& text);

inline bool IsGuid(const QString& text) {
    return ParseGuid(text).has_value();
}

/// A new random GUID, in lower case with hyphens.
inline QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
