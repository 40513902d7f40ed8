#pragma once

#include "platform/async/Completion.h"

#include <QObject>
#include <QThreadPool>

#include <type_traits>
#include <variant>

/// Threads that take work off the main thread and hand each result back to it. As the pool goes, it waits for the
/// work under way, and none of its work calls back afterwards.
class WorkerPool {
public:
    explicit WorkerPool(int threads) { _threads.setMaxThreadCount(threads); }

    /// Runs the work on a worker and gives its value, or throws its exception, on the main thread. The work gets
    /// what it needs by value and touches nothing that the main thread uses. Throws OperationCanceled when the game
    /// quits first; the work then runs to its end unheard.
    template <class Work, class T = std::invoke_result_t<Work&>>
    Task<T> Run(Work work) {
        using Outcome = std::variant<std::exception_ptr, T>;
        const Completion<Outcome> finished;
        _threads.start([work = std::move(work), finished, receiver = &_receiver]() mutable {
            Outcome outcome;
            try {
                outcome = work();
            } catch (...) {
                outcome = std::current_exception();
            }
            // Hands the outcome over whole, so that nothing of it is left to this thread.
            QMetaObject::invokeMethod(
                receiver,
                [finished = std::move(finished), outcome = std::move(outcome)]() mutable {
                    finished.Complete(std::move(outcome));
                },
                Qt::QueuedConnection);
        });
        Outcome outcome = co_await finished.Wait();
        if (const auto* failure = std::get_if<std::exception_ptr>(&outcome)) {
            std::rethrow_exception(*failure);
        }
        co_return std::get<T>(std::move(outcome));
    }

private:
    /// Takes the outcomes on the main thread; once it is gone, late ones are dropped.
    QObject _receiver;
    /// Declared last, so that it waits for its workers before the receiver goes.
    QThreadPool _threads;
};
