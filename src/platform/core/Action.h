#pragma once

#include <QtGlobal> // moc stumbles over <concepts> unless a Qt header has come before it.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/// A callback that may be absent: calling an empty one does nothing.
template <class... Args>
class Action {
public:
    Action() = default;

    template <class Function>
        requires(!std::same_as<std::remove_cvref_t<Function>, Action> && std::invocable<Function&, Args...>)
    Action(Function&& function) : _function(std::forward<Function>(function)) {}

    void operator()(Args... args) const {
        if (_function) {
            _function(std::forward<Args>(args)...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(_function); }

private:
    std::function<void(Args...)> _function;
};

/// Passes on the first call of the function and none after it, whichever of its copies is called.
template <class Function>
auto FirstCallOnly(Function function) {
    return [isCalled = std::make_shared<bool>(false), function = std::move(function)](auto&&... args) {
        if (!std::exchange(*isCalled, true)) {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}
