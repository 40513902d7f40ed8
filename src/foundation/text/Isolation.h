#pragma once

#include <QString>

inline constexpr QChar LeftToRightIsolate = u'\u2066';
inline constexpr QChar FirstStrongIsolate = u'\u2068';
inline constexpr QChar PopIsolate = u'\u2069';

inline bool IsIsolateMark(QChar character) {
    return character >= LeftToRightIsolate && character <= PopIsolate;
}

/// Wraps text that no formatter has reversed, so that a label gives it the standard layout.
inline QString Isolated(QString text) {
    // A stray mark in a name would end the isolation early, or extend it over the rest of the sentence.
    return FirstStrongIsolate + text.removeIf(IsIsolateMark) + PopIsolate;
}
