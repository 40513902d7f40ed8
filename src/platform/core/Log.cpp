#include "platform/core/Log.h"

#include "platform/core/TypeName.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(gameLog, "kickvale")

} // namespace

void Log::Debug(const QString& message) {
    qCDebug(gameLog).noquote() << message;
}

void Log::Info(const QString& message) {
    qCInfo(gameLog).noquote() << message;
}

void Log::Warning(const QString& message) {
    qCWarning(gameLog).noquote() << message;
}

void Log::Error(const QString& message) {
    qCCritical(gameLog).noquote() << message;
}

void Log::Exception(const std::exception& exception) {
    Error(ShortTypeName(typeid(exception)) + u": "_s + QString::fromUtf8(exception.what()));
}
