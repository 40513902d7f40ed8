#pragma once

#include <QString>

/// At most `length` UTF-16 units of the text, without cutting a surrogate pair in two.
inline QString Truncated(const QString& text, qsizetype length) {
    if (text.size() <= length) {
        return text;
    }
    return text.first(length > 0 && text[length - 1].isHighSurrogate() ? length - 1 : length);
}
