#pragma once

#include "platform/async/Task.h"
#include "platform/device/Application.h"

#include <QList>

#include <coroutine>
#include <memory>
#include <optional>

/// The result of a completion that has nothing to tell.
struct Done {};

/// A result that is set once and that any number of flows may await. Copies share the result.
template <class T = Done>
class Completion {
public:
    bool IsCompleted() const { return _state->result.has_value(); }

    /// Resumes the waiting flows, in the order in which they came. Later calls do nothing.
    void Complete(T result = {}) const {
        const std::shared_ptr<State> state = _state;
        if (state->result) {
            return;
        }
        state->result = std::move(result);
        while (!state->waiting.isEmpty()) {
            state->waiting.takeFirst().resume();
        }
    }

    /// Throws OperationCanceled when the token is cancelled, or the game quits, first.
    Task<T> Wait(CancellationToken token = {}) const { return Await(_state, std::move(token)); }

private:
    struct State {
        std::optional<T> result;
        QList<std::coroutine_handle<>> waiting;
    };

    struct Suspension {
        State& state;
        std::coroutine_handle<>& handle;

        bool await_ready() const { return state.result.has_value(); }
        void await_suspend(std::coroutine_handle<> suspended) { state.waiting.append(handle = suspended); }
        void await_resume() const {}
    };

    static Task<T> Await(std::shared_ptr<State> state, CancellationToken token) {
        const CancellationToken exitToken = Application::ExitToken();
        ThrowIfCancelled(token);
        ThrowIfCancelled(exitToken);
        std::coroutine_handle<> handle;
        const auto wake = [&state, &handle] {
            if (state->waiting.removeOne(handle)) {
                std::exchange(handle, {}).resume();
            }
        };
        const std::stop_callback onCancel(token, wake);
        const std::stop_callback onExit(exitToken, wake);
        co_await Suspension{*state, handle};
        ThrowIfCancelled(token);
        ThrowIfCancelled(exitToken);
        co_return T(*state->result);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
