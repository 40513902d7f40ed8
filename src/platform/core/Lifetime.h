#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <utility>

/// Ties a callback to its owner: once the owner is gone, calling it does nothing.
template <class Function>
auto WhileAlive(const QObject* owner, Function function) {
    return [alive = QPointer<const QObject>(owner), function = std::move(function)]<class... Args>(Args&&... args)
        requires std::invocable<const Function&, Args...>
    {
        if (alive) {
            function(std::forward<Args>(args)...);
        }
    };
}
