#include "platform/crashes/CrashReporter.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/DataFolder.h"

#include <exception>

namespace {

std::terminate_handler previousTerminate = nullptr;

// An exception that no flow caught ends the game here; it is noted before the usual end.
[[noreturn]] void RecordAndTerminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            CrashReporter().RecordException(u"std::exception"_s, QString::fromUtf8(error.what()), true);
        } catch (...) {
            CrashReporter().RecordException(u"unknown"_s, {}, true);
        }
    }
    (previousTerminate ? previousTerminate : std::abort)();
    std::abort();
}

} // namespace

void CrashReporter::SetCollectionEnabled(bool enabled) {
    Write(u"SetCollectionEnabled"_s, {Json::Serialize(enabled)});
}

void CrashReporter::SetUserId(const QString& userId) {
    Write(u"SetUserId"_s, {Json::Serialize(userId)});
}

void CrashReporter::SetCustomKey(const QString& key, const QString& value) {
    Write(u"SetCustomKey"_s, {Json::Serialize(key), Json::Serialize(value)});
}

void CrashReporter::ReportUncaughtExceptionsAsFatal() {
    if (std::get_terminate() != RecordAndTerminate) {
        previousTerminate = std::set_terminate(RecordAndTerminate);
    }
    Write(u"ReportUncaughtExceptionsAsFatal"_s, {});
}

void CrashReporter::RecordException(const QString& type, const QString& message, bool isFatal) {
    Write(u"RecordException"_s, {Json::Serialize(type), Json::Serialize(message), Json::Serialize(isFatal)});
}

void CrashReporter::Log(const QString& message) {
    Write(u"Log"_s, {Json::Serialize(message)});
}

void CrashReporter::Write(const QString& call, const QStringList& arguments) {
    const QByteArray line = uR"({"call":"%1","arguments":[%2]})"_s.arg(call, arguments.join(u',')).toUtf8() + '\n';
    if (const QString error = DataFolder::AppendLine(FileName, line, MaxBytes); !error.isEmpty()) {
        Log::Warning(u"[Crashes] Can't write the reports: "_s + error);
    }
}
