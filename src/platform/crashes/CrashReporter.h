#pragma once

#include <QString>

/// The crash reporter's client. There is none for the desktop: this one writes each call as a JSON line to a file in
/// the data folder, and nothing leaves the machine.
class CrashReporter {
public:
    static constexpr QLatin1StringView FileName{"crash-reports.jsonl"};
    /// A file that would outgrow this loses its older half.
    static constexpr qint64 MaxBytes = 256 * 1024;

    void SetCollectionEnabled(bool enabled);
    void SetUserId(const QString& userId);
    void SetCustomKey(const QString& key, const QString& value);
    /// From now on, an exception that nobody catches is recorded as fatal before the game ends.
    void ReportUncaughtExceptionsAsFatal();
    void RecordException(const QString& type, const QString& message, bool isFatal = false);
    void Log(const QString& message);

private:
    static void Write(const QString& call, const QStringList& arguments);
};
