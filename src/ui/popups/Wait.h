#pragma once

#include "foundation/http/Api.h"
#include "platform/core/Lifetime.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupManager.h"

/// The wait popup of one request. Whichever way the request ends, and whether or not the screen that made it is still
/// there, the popup closes first:
///
///     const Wait wait(u"..."_s);
///     leagues.GetLeagues(wait.Then(this, [this](const QList<LeagueDto>& list) { Show(list); }), wait.OrAlert());
class Wait {
public:
    static inline const QString FetchingText = QStringLiteral("در حال دریافت اطلاعات");

    explicit Wait(const QString& message = QStringLiteral("لطفاً صبر کنید"));

    void End() const;

    /// A callback that ends the wait and then runs `next`, which takes the callback's arguments.
    template <class Function>
    auto Then(Function next) const {
        return [wait = *this, next = std::move(next)]<class... Args>(Args&&... args)
            requires std::invocable<const Function&, Args...>
        {
            wait.End();
            next(std::forward<Args>(args)...);
        };
    }

    /// The same, but `next` is skipped once `owner` has gone.
    template <class Function>
    auto Then(const QObject* owner, Function next) const {
        return Then(WhileAlive(owner, std::move(next)));
    }

    /// A callback that ends the wait and opens a popup with the answer.
    template <std::derived_from<Popup> T>
    auto ThenShow() const {
        return Then([](const auto& answer) { PopupManager::Show<T>(answer); });
    }

    /// A failure callback that ends the wait and shows its message in an alert.
    FailureCallback OrAlert() const;

private:
    QPointer<LoadingPopup> _popup;
};

/// Keeps a screen busy under a wait popup while its request is under way: the flag is set, and `changed` emitted, now
/// and again when the wait ends. Call what it returns first in every callback; it skips a screen that has gone.
///
///     const Action<> endRequest = BusyWait(this, &TeamSettingPopup::_isSubmitting, u"..."_s);
template <class Screen>
Action<> BusyWait(Screen* screen, bool Screen::* isBusy, const QString& message) {
    const auto setBusy = [screen, isBusy](bool busy) {
        screen->*isBusy = busy;
        emit screen->changed();
    };
    setBusy(true);
    return Wait(message).Then(screen, [setBusy] { setBusy(false); });
}
