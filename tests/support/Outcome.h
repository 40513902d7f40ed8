#pragma once

#include "platform/async/Completion.h"
#include "support/Testing.h"

#include <memory>
#include <optional>
#include <stdexcept>

/// Watches a task from a test, which is no coroutine.
template <class T>
class Outcome {
public:
    Outcome(Task<T> task) { Watch(std::move(task), _state); }

    bool IsReady() const { return _state->value || _state->failure; }

    /// Runs the event loop until the task ends, and throws what the task threw.
    T Get() const {
        if (!WaitUntil([this] { return IsReady(); })) {
            throw std::runtime_error("The task never ended.");
        }
        if (_state->failure) {
            std::rethrow_exception(_state->failure);
        }
        return *_state->value;
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
    };

    static Task<> Watch(Task<T> task, std::shared_ptr<State> state) {
        try {
            state->value = co_await task;
        } catch (...) {
            state->failure = std::current_exception();
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// A task without a value, as one whose value is Done, for an Outcome.
inline Task<Done> Ran(Task<> task) {
    co_await task;
    co_return Done();
}
