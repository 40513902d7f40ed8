#pragma once

#include <QString>

class QQuickItem;

/// The glyphs of a label's first line that leave ink, from left to right, each named by the character of `alphabet`
/// that the font draws with it ("?" for another).
QString DrawnText(const QQuickItem& label, const QString& alphabet);

/// The text with every digit, Persian ones too, as an ASCII digit.
QString WithAsciiDigits(QString text);
