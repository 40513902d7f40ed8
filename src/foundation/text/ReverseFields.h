#pragma once

#include <QStringList>

#include <algorithm>

/// The game's label lays successive numbers out from right to left, so the formatters hand it the fields of one number
/// in reverse: "1,250,000" becomes "000,250,1", which the player reads as 1,250,000.
inline QString ReverseFields(const QString& text, QChar separator) {
    QStringList fields = text.split(separator);
    std::ranges::reverse(fields);
    return fields.join(separator);
}
