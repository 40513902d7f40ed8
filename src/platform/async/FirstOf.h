#pragma once

#include "platform/async/SharedTask.h"

#include <optional>

namespace FirstOfDetail {

template <class T>
Task<> Settle(SharedTask<T> task, Completion<bool> first) {
    try {
        co_await task.Wait();
    } catch (...) { // the awaiter of FirstOf gets it
    }
    first.Complete(true);
}

inline Task<> Expire(Task<> timer, Completion<bool> first) {
    try {
        co_await timer;
    } catch (...) { // a timer cut short by the game's end
    }
    first.Complete(false);
}

inline Task<Done> AsDone(Task<> task) {
    co_await task;
    co_return Done{};
}

} // namespace FirstOfDetail

/// The task's value, or nothing once the timer has ended first. The loser runs on to its end; the task's failure
/// reaches the caller.
template <class T>
Task<std::optional<T>> FirstOf(Task<T> task, std::function<Task<>()> timer) {
    const SharedTask<T> shared(std::move(task));
    if (!shared.IsCompleted()) {
        const Completion<bool> first;
        Start(FirstOfDetail::Settle(shared, first));
        Start(FirstOfDetail::Expire(timer(), first));
        if (!co_await first.Wait()) {
            co_return std::nullopt;
        }
    }
    co_return co_await shared.Wait();
}

/// Whether the task ended before the timer did.
inline Task<bool> FirstOf(Task<> task, std::function<Task<>()> timer) {
    co_return (co_await FirstOf(FirstOfDetail::AsDone(std::move(task)), std::move(timer))).has_value();
}
