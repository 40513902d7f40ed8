/*
 * Runs tasks that nobody awaits: Start hands the task to Observe, which ends quietly on
 * cancellation and logs a std::exception.
 */
#include "platform/async/Task.h"

#include "platform/core/Log.h"

namespace {

Task<> Observe(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        co_return;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

} // namespace

void ThrowIfCancelled(const CancellationToken& token) {
    if (token.stop_requested()) {
        throw OperationCanceled();
    }
}

void Start(Task<> task) {
    Observe(std::move(task));
}
