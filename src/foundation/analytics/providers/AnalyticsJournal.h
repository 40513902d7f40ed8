#pragma once

#include <QStringList>

/// A file in the data folder with one JSON line for each call into an analytics client.
namespace AnalyticsJournal {

inline constexpr QLatin1StringView FileName("analytics.jsonl");

/// A journal that would outgrow this loses its older half.
inline constexpr qint64 MaxBytes = 512 * 1024;

/// Each argument is a JSON text. A failure is logged.
void Append(const QString& client, const QString& call, const QStringList& arguments);

} // namespace AnalyticsJournal
