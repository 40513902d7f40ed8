#pragma once

#include "platform/core/Strings.h"

#include <exception>
#include <utility>

namespace Log {

/// What only someone tracing a flow wants: it comes often.
void Debug(const QString& message);
void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);
void Exception(const std::exception& exception);

/// Runs code whose failure must not reach its caller, such as one listener among many. False when it threw.
template <class Function>
bool Isolate(Function&& function) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

} // namespace Log
