/*
 * Puts each accepted message into one of two lists and gives it a timer with two stages: the show
 * time, then the fade, after which row and timer are removed.
 */
#include "ui/toasts/ToastManager.h"

#include "platform/core/Log.h"

namespace {

constexpr auto FadeTime = 500ms;

} // namespace

void ToastManager::FireToast(const QString& message, ToastPosition position, TimeSpan showTime) {
    if (message.isEmpty()) {
        Log::Error(u"message can not be null or empty"_s);
        return;
    }
    if (showTime <= 0s) {
        Log::Error(u"show time can not be equal or less than 0"_s);
        return;
    }
    auto& toasts = position == ToastPosition::Top ? _top : _bottom;
    const int id = ++_lastId;
    toasts.Append({.id = id, .message = message});
    _timersById[id].Once(showTime, [this, &toasts, id] { Fade(toasts, id); });
}

int ToastManager::FadeMilliseconds() {
    return FadeTime.count();
}

void ToastManager::Fade(RowModel<ToastObject>& toasts, int id) {
    // The row is looked up by id at each stage, because toasts that ended earlier shift the
    // indices of those behind them.
    toasts.Update(toasts.IndexOf(id, &ToastObject::id), [](ToastObject& toast) { toast.fading = true; });

    _timersById[id].Once(FadeTime, [this, &toasts, id] {
        toasts.Remove(toasts.IndexOf(id, &ToastObject::id));
        _timersById.erase(id);
    });
}
