#pragma once

#include "ui/popups/Wait.h"

/// One kind of fetch that the hub makes for the coach's team, under a wait popup and never twice at a time.
class HubFetch {
public:
    /// Empty without a team.
    static QString TeamInstanceId();

    bool IsRunning() const { return _wait.has_value(); }

    /// False, with nothing shown, while the last one still runs or when there is no team.
    [[nodiscard]] bool Begin();

    /// A callback that ends the fetch and then runs `next`. Once `owner`, which holds this fetch, has gone it only
    /// closes the wait popup.
    template <class Function>
    auto Then(const QObject* owner, Function next) {
        return _wait->Then(owner, [this, next = std::move(next)](const auto& answer) {
            _wait.reset();
            next(answer);
        });
    }

    /// A failure callback that ends the fetch and shows its message in an alert.
    FailureCallback OrAlert(const QObject* owner);

private:
    std::optional<Wait> _wait;
};
