/*
 * Opens the loading popup on construction and closes it when the request ends.
 */
#include "ui/popups/Wait.h"

#include "ui/popups/AlertPopup.h"

Wait::Wait(const QString& message) : _popup(PopupManager::Show<LoadingPopup>(message)) {}

void Wait::End() const {
    // Null when the popup couldn't be opened or has been deleted since.
    if (_popup) {
        _popup->Close();
    }
}

FailureCallback Wait::OrAlert() const {
    return Then([](const ApiFailure& failure) { AlertPopup::Show(failure.message); });
}
