/*
 * Keeps a popup's state flags and its close subscribers, while PopupManager decides when each
 * changes: closing first, closed once the hide routine has ended.
 */
#include "ui/popups/Popup.h"

#include "platform/core/Log.h"
#include "ui/popups/PopupManager.h"

void Popup::OnClosed(Action<> subscriber) {
    _closedSubscribers.append(std::move(subscriber));
}

void Popup::Close() {
    PopupManager::Instance()->ClosePopup(this);
}

void Popup::OnBackgroundClicked() {
    if (CanCloseWithBackground()) {
        Close();
    }
}

void Popup::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    emit pausedChanged();
}

void Popup::NotifyClosing() {
    _isClosing = true;
    emit closingStarted();
}

void Popup::NotifyClosed() {
    _isClosed = true;
    // The list is emptied before the first call, so a subscriber that is added meanwhile can't
    // disturb the loop, and none runs twice.
    for (const Action<>& subscriber : std::exchange(_closedSubscribers, {})) {
        Log::Isolate(subscriber);
    }
}
