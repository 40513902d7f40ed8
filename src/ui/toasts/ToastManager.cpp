#include "ui/toasts/ToastManager.h"

#include "platform/core/Log.h"

namespace {

constexpr auto FadeTime = 500ms;

int PositionOf(const RowModel<ToastObject>& toasts, int id) {
    return static_cast<int>(std::ranges::find(toasts.Rows(), id, &ToastObject::id) - toasts.Rows().begin());
}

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
    const int position = PositionOf(toasts, id);
    ToastObject toast = toasts.Rows().at(position);
    toast.fading = true;
    toasts.Replace(position, toast);

    _timersById[id].Once(FadeTime, [this, &toasts, id] {
        toasts.Remove(PositionOf(toasts, id));
        _timersById.erase(id);
    });
}
