#pragma once

#include <QString>

/// Replaces 0 to 9 by the Persian digits, and leaves everything else.
QString ToPersianDigits(QString text);
QString ToPersianDigits(qint64 value);
