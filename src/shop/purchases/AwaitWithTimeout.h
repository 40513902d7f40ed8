#pragma once

#include "platform/async/Completion.h"
#include "platform/async/Delay.h"

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>

namespace AwaitWithTimeoutDetail {

template <class T>
using Outcome = std::variant<std::exception_ptr, T>;

template <class T>
Task<> Finish(Task<T> operation, Completion<std::optional<Outcome<T>>> first) {
    Outcome<T> outcome;
    try {
        outcome = co_await operation;
    } catch (...) {
        outcome = std::current_exception();
    }
    first.Complete(std::move(outcome));
}

template <class T>
Task<> Elapse(TimeSpan bound, CancellationToken token, Completion<std::optional<Outcome<T>>> first) {
    try {
        co_await Delay(bound, token);
    } catch (const OperationCanceled&) {
    }
    first.Complete(std::nullopt);
}

} // namespace AwaitWithTimeoutDetail

/// The operation's own outcome, unless `timeoutSeconds` pass first: then a time-out error, or OperationCanceled when
/// it was the caller's token that ended the wait. The operation gets a token that is cancelled once the wait is over,
/// so that it doesn't linger after a time-out.
template <class T>
Task<T> AwaitWithTimeout(std::function<Task<T>(CancellationToken)> operation, int timeoutSeconds,
                         CancellationToken token) {
    using namespace AwaitWithTimeoutDetail;
    std::stop_source linked;
    const std::stop_callback link(token, [&linked] { linked.request_stop(); });
    const Completion<std::optional<Outcome<T>>> first;
    Start(Finish(operation(linked.get_token()), first));
    Start(Elapse<T>(FromSeconds(timeoutSeconds), linked.get_token(), first));
    const std::optional<Outcome<T>> outcome = co_await first.Wait();
    linked.request_stop();
    if (!outcome) {
        ThrowIfCancelled(token);
        ThrowIfCancelled(Application::ExitToken());
        throw std::runtime_error("Myket billing operation timed out.");
    }
    if (const auto* failure = std::get_if<std::exception_ptr>(&*outcome)) {
        std::rethrow_exception(*failure);
    }
    co_return std::get<T>(*outcome);
}
