#pragma once

#include "platform/async/Completion.h"

#include <variant>

/// A task for any number of awaiters, early or late: each gets its value, or its exception. Copies share the task.
template <class T>
class SharedTask {
public:
    explicit SharedTask(Task<T> task) { Run(std::move(task), _outcome); }

    bool IsCompleted() const { return _outcome.IsCompleted(); }

    /// Throws OperationCanceled when the token is cancelled first. The task itself runs on.
    Task<T> Wait(CancellationToken token = Application::ExitToken()) const { return Unwrap(_outcome.Wait(token)); }

private:
    using Outcome = std::variant<std::exception_ptr, T>;

    static Task<> Run(Task<T> task, Completion<Outcome> completion) {
        Outcome outcome;
        try {
            outcome = co_await task;
        } catch (...) {
            outcome = std::current_exception();
        }
        completion.Complete(std::move(outcome));
    }

    static Task<T> Unwrap(Task<Outcome> waiting) {
        Outcome outcome = co_await waiting;
        if (const auto* failure = std::get_if<std::exception_ptr>(&outcome)) {
            std::rethrow_exception(*failure);
        }
        co_return std::get<T>(outcome);
    }

    Completion<Outcome> _outcome;
};
